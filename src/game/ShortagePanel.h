#pragma once

// The item store's shortage panel as the no-network panel reaches it: closing the one
// closes the other; the panel connects itself through a Seam.
class ShortagePanel {
public:
    virtual ~ShortagePanel() = default;

    virtual void closeUnsuffienPanel() = 0;
};
