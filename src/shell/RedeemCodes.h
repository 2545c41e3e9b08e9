// The redeem-code line files in the writable directory: the codes already used on this device
// ("redeemcodes.dat") and the codes waiting to be redeemed ("queuecodes.dat"). It opens no popup and
// sends no request; the player record and the queue check call it with the writable directory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Copies src into dst without spaces (code 32) and with bytes 0-127 in lower case; bytes of 128 and
// above are copied unchanged. Terminates dst, which must hold strlen(src) + 1 bytes. Returns strlen(src).
int lowercase(const char* src, char* dst);

namespace RedeemCodes {

// A code has at most this many characters; a longer queued word is dropped.
constexpr std::size_t MAX_CODE_LENGTH = 511;

// True when the code (at most MAX_CODE_LENGTH characters, no control characters) can be one line.
bool isStorableCode(const std::string& code);
// True when the code is storable and also one word: the queue is read back word by word.
bool isQueueableCode(const std::string& code);

// False when the used-codes file holds the code, ignoring letter case and spaces; a missing or unreadable
// file makes every code valid. `directory` ends in a separator.
bool redeemCodeValidToUse(const std::string& directory, const std::string& code);

// Add the code as a new last line of the used-codes or the queue file, rewriting the file atomically
// (a last line without its line feed stays a line of its own). False, and nothing written, for a code
// that is not storable (queue: not queueable) or a file that cannot be read or written.
bool markRedeemCodeAsUsed(const std::string& directory, const std::string& code);
bool appendToQueue(const std::string& directory, const std::string& code);

// The first queued code, left in the queue; empty when the queue is empty or missing. Words longer than
// MAX_CODE_LENGTH or holding control bytes are passed over.
std::string peekNextQueuedCode(const std::string& directory);
// Takes `code` off the queue when it is the first queued code, rewriting the rest atomically through
// "queuecodes.tmp" (the queue file is removed when nothing is left). Call it once the code's request has
// really started, so a refused start keeps the code queued. False, and the queue as it was, when the
// code is not first or the rewrite fails.
bool removeQueuedCode(const std::string& directory, const std::string& code);
// Every queued code in order, passed over as peekNextQueuedCode does.
std::vector<std::string> queuedCodes(const std::string& directory);
// peekNextQueuedCode, then removeQueuedCode: the code comes back even when the rewrite failed, and then
// comes up again at the next check.
std::string takeNextQueuedCode(const std::string& directory);

// The queue check that runs after a code is queued; the screen layer installs the one that opens the
// redeem popup. None by default.
void setQueueCheck(std::function<void()> check);
void runQueueCheck();

}  // namespace RedeemCodes
