/*
 * Turns the text of --ads into settings by cutting it in stages: networks at ';', then a network's
 * pairs at ',', then each pair at its first '='. A table maps each key to a function that checks
 * the value and writes the field. A problem travels back up as a sentence, with an empty string
 * for success, and the first one ends the parse. Settings are written in text order, so a repeated
 * key takes its last value.
 */
#include "app/AdsOption.h"

#include "app/ParseNumber.h"

#include <functional>
#include <map>
#include <vector>

namespace app {

namespace {

using Setter = std::function<bool(engine::AdNetworkSettings&, std::string_view)>;

// Keeps empty parts and returns at least one: "a,,b" gives three parts, an empty text gives one
// empty part. The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The member pointer lets one range check serve several fields; zero is accepted.
Setter seconds(float engine::AdNetworkSettings::*field) {
    return [field](engine::AdNetworkSettings& network, std::string_view value) {
        const auto number = parseNumber<float>(value);
        if (!number || *number < 0.f) return false;
        network.*field = *number;
        return true;
    };
}

const std::map<std::string, Setter, std::less<>>& setters() {
    static const std::map<std::string, Setter, std::less<>> keys{
        {"fill",
         [](engine::AdNetworkSettings& network, std::string_view value) {
             const auto share = parseNumber<float>(value);
             if (!share || *share < 0.f || *share > 1.f) return false;
             network.fillRate = *share;
             return true;
         }},
        {"latency", seconds(&engine::AdNetworkSettings::latency)},
        {"show", seconds(&engine::AdNetworkSettings::showSeconds)},
        {"fail",
         [](engine::AdNetworkSettings& network, std::string_view value) {
             // The field is written before the check; on an empty value parse returns the problem
             // and its settings are dropped.
             network.failure = std::string(value);
             return !value.empty();
         }},
        {"result",
         [](engine::AdNetworkSettings& network, std::string_view value) {
             static const std::map<std::string, engine::ShowResult, std::less<>> results{
                 {"finished", engine::ShowResult::Finished},
                 {"skipped", engine::ShowResult::Skipped},
                 {"failed", engine::ShowResult::Failed}};
             const auto found = results.find(value);
             if (found == results.end()) return false;
             network.result = found->second;
             return true;
         }},
        {"seed",
         [](engine::AdNetworkSettings& network, std::string_view value) {
             const auto seed = parseNumber<uint32_t>(value);
             if (seed) network.seed = *seed;
             return seed.has_value();
         }},
    };
    // Built on the first call. The transparent std::less<> lets a string_view look up a key
    // without making a string.
    return keys;
}

} // namespace

std::variant<engine::AdsSettings, std::string> AdsOption::parse(std::string_view text) {
    engine::AdsSettings settings;
    for (std::string_view part : split(text, ';')) {
        if (part.empty()) continue;  // "first:fill=0;" ends with a separator
        if (std::string problem = readNetwork(part, settings); !problem.empty()) return problem;
    }
    return settings;
}

std::string AdsOption::readNetwork(std::string_view part, engine::AdsSettings& settings) {
    const size_t colon = part.find(':');
    if (colon == std::string_view::npos) return "\"" + std::string(part) + "\" names no network (network:key=value,...)";
    const std::string_view name = part.substr(0, colon);
    // The pointers lead into the caller's settings, so the setters write straight to them.
    const std::map<std::string_view, engine::AdNetworkSettings*> networks{
        {"first", &settings.first}, {"second", &settings.second}, {"video", &settings.video}};
    const auto network = networks.find(name);
    if (network == networks.end()) return "unknown network \"" + std::string(name) + "\" (first, second or video)";
    // Empty pairs are not skipped here: "first:" and "first:fill=0," both fail as not key=value.
    for (std::string_view pair : split(part.substr(colon + 1), ','))
        if (std::string problem = readSetting(pair, *network->second); !problem.empty())
            return std::string(name) + ": " + problem;
    return {};
}

std::string AdsOption::readSetting(std::string_view pair, engine::AdNetworkSettings& network) {
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return "\"" + std::string(pair) + "\" is not key=value";
    const std::string_view key = pair.substr(0, equals);
    // Later equals signs stay in the value, so "fail=a=b" stores "a=b".
    const std::string_view value = pair.substr(equals + 1);
    const auto setter = setters().find(key);
    if (setter == setters().end())
        return "unknown key \"" + std::string(key) + "\" (fill, latency, show, fail, result, seed)";
    if (!setter->second(network, value)) return "bad value for " + std::string(key) + ": \"" + std::string(value) + "\"";
    return {};
}

} // namespace app
