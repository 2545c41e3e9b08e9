// Chip and money texts: comma grouping, one-digit abbreviations (cut, never
// rounded) and decimal forms, written into a caller's buffer of at least
// NUMBER_BUFFER_SIZE bytes. No locale: always "," and ".".
#pragma once

namespace GWHelperFunctions {

constexpr int NUMBER_BUFFER_SIZE = 32;

// 1234567 -> "1,234,567"; negatives group the digits with the sign in front.
void makeNumberString(long long value, char* buffer);
// 1999 -> "1.9K"; below one thousand (negatives included) as makeNumberString.
void makeNumberStringAbbr(long long value, char* buffer);
// The grouped integer part, then decimals digits of the fraction, each cut off.
void makeDecimalString(double value, unsigned int decimals, char* buffer);
void makeMoneyString(long long value, char* buffer);
void makeMoneyStringAbbr(long long value, char* buffer);
void makeMoneyStringWithCents(double value, char* buffer);

}  // namespace GWHelperFunctions
