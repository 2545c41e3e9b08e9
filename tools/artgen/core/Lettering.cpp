/*
 * Gives the folder prefix that letteredAdder joins directly to the module name.
 */
#include "core/Lettering.h"

namespace artgen {

std::string languageFolder(Language language) { return language == Language::SimplifiedChinese ? "zh-Hans/" : ""; }

}  // namespace artgen
