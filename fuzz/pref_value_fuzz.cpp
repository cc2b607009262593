#include "app/PrefValue.h"
#include "app/StoredEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// What the store shows for the value, after storing it at `key`.
engine::PrefsEntry storedAs(const app::PrefValue& value, const std::string& key) {
    value.storeAt(key);
    return *app::storedEntry(key);
}

} // namespace

// "TYPE\nTEXT", as `prefs set KEY TYPE TEXT` gets them. A value that is taken must come
// back from the store as the same type, and `prefs get`'s text must set the same value again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    const std::string type = input.substr(0, newline);
    try {
        const auto first = storedAs(app::PrefValue::parse(type, input.substr(newline + 1)), "first");
        const auto again = storedAs(app::PrefValue::parse(first.type, first.value), "again");
        if (first.type != type || again.type != first.type || again.value != first.value) __builtin_trap();
    } catch (const app::PrefValue::Invalid&) {
        // Refused with a reason, as the tool and the script show it.
    }
    return 0;
}
