// General-purpose helpers with no game knowledge: random draws, decimal
// widths, text trimming, comparison and search, parsing, path joining, float
// arithmetic and screen-relative scaling. Everything runs on the main thread.
#pragma once

#include <string>

class OVUtilities {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float HalfPI = 1.5707964f;
    static constexpr float QuarterPI = 0.7853982f;
    static constexpr float TwoPI = 6.2831855f;
    static constexpr float E = 2.7182817f;
    static const char* const newLine;

    // Random numbers from lrand48; the first draw of the process (or one with
    // reseed set) seeds it from the clock.
    static void randomizeSeed();
    static void randomSeed(unsigned int seed);
    // min to max inclusive; min without drawing when min is not below max.
    static int randomInteger(int min, int max, bool reseed = false);
    static long long randomLongLong(long long min, long long max, bool reseed = false);
    // min up to but not including max; min without drawing when max is not above min.
    static float randomFloat(float min, float max, bool reseed = false);

    // Characters of the decimal form, minus sign included.
    // byteLength reads a signed byte on every processor (plain char is unsigned on ARM).
    static int byteLength(signed char value);
    static int unsignedByteLength(unsigned char value);
    static int shortLength(short value);
    static int unsignedShortLength(unsigned short value);
    static int intLength(int value);
    // Reads the bits of value as unsigned.
    static int unsignedIntLength(int value);
    static int longLength(long value);
    static int unsignedLongLength(unsigned long value);
    static int longLongLength(long long value);
    static int unsignedLongLongLength(unsigned long long value);

    // Text. Blanks are space and tab; line breaks are line feed and carriage return.
    static int stringLength(const char* text);
    // "%d" and "%f" forms, each in its own buffer valid until the next call.
    static const char* toString(int value);
    static const char* toString(double value);
    // Copies source with its terminator into size bytes. A source too long is
    // cut to fit (still terminated) and answers false, as do null pointers and
    // a size below 1 (destination untouched).
    static bool copyString(char* destination, int size, const char* source);
    // A new heap copy (delete[] by the caller); null for null.
    static char* copyString(const char* source);
    // A new heap copy without leading and trailing blanks; null for null.
    static char* trimCopyString(const char* source);
    static std::string trimString(const std::string& text, bool blanks = true, bool lineBreaks = true);
    // Characters from start (negative counts as 0) up to end (clamped).
    static std::string substring(const std::string& text, int start, int end);

    // Null sorts first; otherwise strcmp or strcasecmp.
    static int compareStrings(const char* a, const char* b, bool caseSensitive);
    static int compareStrings(const std::string& a, const char* b, bool caseSensitive);
    static int compareStrings(const char* a, const std::string& b, bool caseSensitive);
    static int compareStrings(const std::string& a, const std::string& b, bool caseSensitive);
    static int compareStringsIgnoreCase(const char* a, const char* b) { return compareStrings(a, b, false); }
    static int compareStringsIgnoreCase(const std::string& a, const char* b) { return compareStrings(a, b, false); }
    static int compareStringsIgnoreCase(const char* a, const std::string& b) { return compareStrings(a, b, false); }
    static int compareStringsIgnoreCase(const std::string& a, const std::string& b) {
        return compareStrings(a, b, false);
    }

    static int firstIndexOf(const char* text, char c);
    static int lastIndexOf(const char* text, char c);
    // Whether the line, past its leading blanks, begins with prefix.
    static bool isComment(const char* line, const char* prefix = "//");
    static bool isComment(const std::string& line, const std::string& prefix = "//") {
        return isComment(line.c_str(), prefix.c_str());
    }
    // The trimmed parts before and after the first ':' or '='; empty without one.
    static std::string getVariableID(const std::string& text);
    static std::string getVariableValue(const std::string& text);
    // directory + "/" + file, with the rules for empty parts, "." and trailing separators.
    static std::string generateFullPath(const std::string& directory, const std::string& file);

    // Parsing; the text is trimmed first and success tells whether it was accepted.
    static bool parseBoolean(const char* text, bool* success = nullptr);
    static bool parseBoolean(const std::string& text, bool* success = nullptr) {
        return parseBoolean(text.c_str(), success);
    }
    // Digits and '-' only; the value passes through a float on the way.
    static int parseInteger(const char* text, bool* success = nullptr);
    static int parseInteger(const std::string& text, bool* success = nullptr) {
        return parseInteger(text.c_str(), success);
    }
    // Digits, '-' and '.' only.
    static float parseFloat(const char* text, bool* success = nullptr);
    static float parseFloat(const std::string& text, bool* success = nullptr) {
        return parseFloat(text.c_str(), success);
    }
    static double parseDouble(const char* text, bool* success = nullptr);
    static double parseDouble(const std::string& text, bool* success = nullptr) {
        return parseDouble(text.c_str(), success);
    }

    // Float arithmetic; min and max answer b when equal or unordered.
    static float min(float a, float b) { return a < b ? a : b; }
    static float max(float a, float b) { return a > b ? a : b; }
    static float clamp(float v, float lo, float hi) { return lo > v ? lo : (v > hi ? hi : v); }
    static float abs(float x) { return x < 0 ? -x : x; }
    static float distance(float a, float b) { return abs(b - a); }
    static float radiansToDegrees(float x) { return x * 57.29578f; }
    static float degreesToRadians(float x) { return x * 0.017453292f; }
    static float lerp(float a, float b, float t);
    static float normalize(float v, float lo, float hi) { return (v - lo) / (hi - lo); }
    // x scaled from a short window side of 768 points to this window's.
    static float scaleValue(float x);
    // "0 m", "<n> m" below 1000, else "<n.nn> km".
    static std::string makeDistanceString(double metres);

    static bool initialRandomize;
};
