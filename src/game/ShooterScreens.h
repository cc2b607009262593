#pragma once

// The shooter mission's end screens as its actors reach them: the level won or failed.
// The screen controller connects itself through a Seam.
class ShooterScreens {
public:
    virtual ~ShooterScreens() = default;

    virtual void LevelUpMethod() = 0;
    virtual void LevelFailMethod() = 0;
};
