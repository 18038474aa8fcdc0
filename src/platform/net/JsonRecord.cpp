/*
 * Parses text into a Json value or an error message, letting no parser exception out, and shortens
 * floats for writing.
 */
#include "platform/net/JsonRecord.h"

#include <charconv>

namespace velmora {
namespace {

struct TooDeep {};

}  // namespace

JsonText ParseJson(const QByteArray& text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing stops the parse at once; returning false would only drop the value and read on.
        if (depth > kDeepestJson) throw TooDeep();
        return true;
    };
    try {
        return {Json::parse(text.begin(), text.end(), limitDepth), {}};
    } catch (const TooDeep&) {
        return {{}, QString("the JSON is nested deeper than %1 levels").arg(kDeepestJson)};
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text that it read last, which may be a token.
        return {{}, QString("the text is not valid JSON at byte %1").arg(error.byte)};
    } catch (const Json::exception&) {
        return {{}, "the text is not valid JSON"};
    }
}

double JsonNumber(float value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return 0;
    char digits[32];
    // The fewest digits that still identify the float, so the double is 0.1 and not 0.10000000149.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double shortest = value;
    std::from_chars(std::begin(digits), end, shortest);
    return shortest;
}

}  // namespace velmora
