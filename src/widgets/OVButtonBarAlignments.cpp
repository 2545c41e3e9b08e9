/*
 * Checks alignments and converts them to and from their names.
 */
#include "widgets/OVButtonBarAlignments.h"

#include "platform/OVUtilities.h"

namespace OVButtonBarAlignments {

// The order must match the enum values, which serve as the index.
const char* const alignmentNames[NUMBER_OF_ALIGNMENTS] = {"Center", "Left", "Right"};

bool isValid(OVButtonBarAlignment alignment) { return isValid(static_cast<int>(alignment)); }

bool isValid(int alignment) { return alignment >= CENTER && alignment < NUMBER_OF_ALIGNMENTS; }

const char* toString(OVButtonBarAlignment alignment) {
    // The check keeps an out-of-range value from indexing past the names.
    return isValid(alignment) ? alignmentNames[alignment] : "Invalid";
}

OVButtonBarAlignment parseFrom(const char* text) {
    if (text == nullptr) return INVALID;
    return parseFrom(std::string(text));
}

OVButtonBarAlignment parseFrom(const std::string& text) {
    // Surrounding blanks and case do not matter: " left " matches entry 1, "Left".
    const std::string trimmed = OVUtilities::trimString(text);
    if (trimmed.empty()) return INVALID;
    for (int i = 0; i < NUMBER_OF_ALIGNMENTS; ++i)
        if (OVUtilities::compareStringsIgnoreCase(trimmed, alignmentNames[i]) == 0)
            return static_cast<OVButtonBarAlignment>(i);
    return INVALID;
}

}  // namespace OVButtonBarAlignments
