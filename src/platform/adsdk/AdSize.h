#pragma once

namespace engine {

// A banner's size in reference pixels.
struct AdSize {
    float width;
    float height;

    static constexpr AdSize banner() { return {320.f, 50.f}; }
    static constexpr AdSize mediumRectangle() { return {300.f, 250.f}; }
    static constexpr AdSize leaderboard() { return {728.f, 90.f}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

} // namespace engine
