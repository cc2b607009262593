#pragma once

// The shooter mission's hint panel as its actors reach it; it connects itself through a Seam.
class TaskHints {
public:
    virtual ~TaskHints() = default;

    virtual void ShowGamePlayNotification() = 0;
};
