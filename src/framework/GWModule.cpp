// Module names are stored trimmed so look-ups by name can match them.
#include "framework/GWModule.h"

#include "platform/OVUtilities.h"

void GWModule::setName(const std::string& newName) { name = OVUtilities::trimString(newName); }
