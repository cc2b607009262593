#pragma once

// The scene's internet check with its no-network panel, as the house ads reach it;
// the checker connects itself through a Seam.
class Connectivity {
public:
    virtual ~Connectivity() = default;

    virtual bool InternetConectionAvailable() const = 0;
    virtual void ShowNonetworkPanel() = 0;
};
