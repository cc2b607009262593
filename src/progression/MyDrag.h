#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/DragReceiver.h"
#include "progression/myOrbit.h"

namespace customOrbit {

// The invisible drag surface of the hangar: turns the view and fades the controls while dragging.
class MyDrag : public engine::Behaviour, public engine::DragReceiver {
public:
    engine::Ref<oribit::myOrbit> My_Orbit;
    engine::Ref<engine::Animator> hideUi;  // states "alfha" (hidden) and "alfhaIn" (shown)

    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
};

} // namespace customOrbit
