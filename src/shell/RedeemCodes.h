// The redeem-code line files in the writable directory: the codes already used on this device
// ("redeemcodes.dat") and the codes waiting to be redeemed ("queuecodes.dat"). It opens no popup and
// sends no request; the player record and the queue check call it with the writable directory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Copies src into dst without spaces (code 32) and with bytes 0-127 in lower case; bytes of 128 and
// above are copied unchanged. Terminates dst, which must hold strlen(src) + 1 bytes. Returns strlen(src).
int lowercase(const char* src, char* dst);

namespace RedeemCodes {

// A code has at most this many characters; a longer queued word is dropped.
constexpr std::size_t MAX_CODE_LENGTH = 511;

// True when the code (at most MAX_CODE_LENGTH characters, no control characters) can be one line.
bool isStorableCode(const std::string& code);

// False when the used-codes file holds the code, ignoring letter case and spaces; a missing or unreadable
// file makes every code valid. `directory` ends in a separator.
bool redeemCodeValidToUse(const std::string& directory, const std::string& code);

// Append the code and a line feed to the used-codes or the queue file. False, and nothing written, for a
// code that is not storable or a file that cannot be appended to.
bool markRedeemCodeAsUsed(const std::string& directory, const std::string& code);
bool appendToQueue(const std::string& directory, const std::string& code);

// Takes the first code off the queue and rewrites the rest atomically through "queuecodes.tmp" (the queue
// file is removed when nothing is left). Words longer than MAX_CODE_LENGTH are dropped. Empty when the
// queue is empty or missing. When the temporary file cannot be written the queue file is left as it was,
// so the same code comes up again at the next check.
std::string takeNextQueuedCode(const std::string& directory);

// The queue check that runs after a code is queued; the screen layer installs the one that opens the
// redeem popup. None by default.
void setQueueCheck(std::function<void()> check);
void runQueueCheck();

}  // namespace RedeemCodes
