#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

// The star-rating panel: a good rating sends the player to the store page.
class rateUsManager : public engine::Behaviour {
public:
    engine::SpritePtr yellowStar, blackStar;
    std::vector<engine::Ref<engine::Image>> btns;  // the star buttons' pictures, in rating order
    int yourLimit = 0;  // lowest star index that counts as a good rating
    int ratedStars = 0;
    bool press = false;
    std::string StorePageURL;

    void rateUs(int star);
    void ok();
    void remindMeLater();

    void start() override;

private:
    void closePanel();
};
