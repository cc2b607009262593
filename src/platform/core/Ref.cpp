/*
 * Prints the readable type name to stderr and aborts.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

void failMissingRef(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::fprintf(stderr, "Ref<%s> dereferenced after its object was destroyed (or never set)\n",
                 readable ? readable : type.name());
    // The demangler allocates with malloc, and free accepts the null it returns on failure.
    std::free(readable);
    std::abort();
}

} // namespace engine
