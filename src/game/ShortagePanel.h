#pragma once

// The item store's shortage panel as the menu's internet check reaches it: closing the
// no-network panel closes it too. The panel connects itself through a Seam.
class ShortagePanel {
public:
    virtual ~ShortagePanel() = default;

    virtual void closeUnsuffienPanel() = 0;
};
