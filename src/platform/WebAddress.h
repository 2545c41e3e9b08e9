// Small text rules for web addresses: percent-encoding of query values and the check that an address is
// a plain http or https one. It parses nothing further and opens nothing.
#pragma once

#include <string>

namespace WebAddress {

// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
std::string percentEncode(const std::string& value);

// True for "http://..." or "https://..." (scheme in any case) with no control characters or blanks.
bool isWebAddress(const std::string& address);

}  // namespace WebAddress
