#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Selectable;
class Text;

// A prize a day: at most one claim per calendar day; claims on consecutive days
// walk through the prizes, and the first prize comes again after the last one or
// after a missed day. A claim adds the prize to the stored currency.
class DailyReward : public Behaviour {
public:
    std::vector<int> prizes;
    std::string currencyKey;
    // Optional: made interactable only while a claim is open, and a line saying what is due.
    Ref<Selectable> claimButton;
    Ref<Text> statusText;

    bool canClaim() const;
    // The prize a claim today would give (or gave).
    int prizeIndex() const;
    // Returns false when today's prize was claimed already (or the clock went back).
    bool claim();

    void onEnable() override;

private:
    void refresh();
};

} // namespace engine
