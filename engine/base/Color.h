// Colours: 8-bit RGB and RGBA, and float RGBA in 0..1, with conversions between them.
#pragma once

#include <cstdint>

namespace engine {

// Declared ahead because Color3B's converting constructors take references to both types before
// they are defined.
struct Color4B;
struct Color4F;

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    // Alpha is dropped without blending, so a fully transparent red still becomes plain red. The
    // constructor is explicit, which keeps that loss visible at the call.
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);
    constexpr bool operator==(const Color3B&) const = default;

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color4B(const Color3B& c, std::uint8_t alpha) : Color4B(c.r, c.g, c.b, alpha) {}
    // Components are clamped to 0..1 and rounded to the nearest step.
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B&) const = default;

    // Only declared here, since a class is still incomplete inside its own body and cannot hold a
    // constant of its own type there.
    static const Color4B WHITE, BLACK, TRANSPARENT;
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    explicit Color4F(const Color4B& c);
    // The alpha is stored as given, without clamping; toByte clamps it if the colour is later
    // converted to Color4B.
    Color4F(const Color3B& c, float alpha);
    constexpr bool operator==(const Color4F&) const = default;

    static const Color4F WHITE, BLACK;
};

}  // namespace engine
