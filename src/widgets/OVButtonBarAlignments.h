// How a button bar lines up its elements, with the names used to read and
// write an alignment as text. Knows nothing about bars or nodes.
#pragma once

#include <string>

namespace OVButtonBarAlignments {

enum OVButtonBarAlignment {
    INVALID = -1,
    CENTER = 0,  // spread over the whole width
    LEFT = 1,    // packed from the left edge
    RIGHT = 2,   // packed from the right edge
    NUMBER_OF_ALIGNMENTS = 3,
};

constexpr OVButtonBarAlignment defaultAlignment = CENTER;
extern const char* const alignmentNames[NUMBER_OF_ALIGNMENTS];

bool isValid(OVButtonBarAlignment alignment);
bool isValid(int alignment);
// The name, or "Invalid".
const char* toString(OVButtonBarAlignment alignment);
// Trims blanks and line breaks, matches a name ignoring case; INVALID for no
// match, null or empty text.
OVButtonBarAlignment parseFrom(const char* text);
OVButtonBarAlignment parseFrom(const std::string& text);

}  // namespace OVButtonBarAlignments

using OVButtonBarAlignments::OVButtonBarAlignment;
