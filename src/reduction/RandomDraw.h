// The random generator of the reduced-system builder: a 32-bit linear
// congruential generator, so that one seed always gives one system.
#pragma once

#include <cstdint>

namespace trabol {

class RandomDraw {
public:
    explicit RandomDraw(std::uint32_t& state) : state_(state) {}
    // A negative code is taken in its 32-bit two's-complement form.
    void Seed(std::int32_t value) { state_ = static_cast<std::uint32_t>(value); }
    // A number 0..n-1.
    int Below(std::uint32_t n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<int>((std::uint64_t(state_) * n) >> 32);
    }

private:
    std::uint32_t& state_;
};

}  // namespace trabol
