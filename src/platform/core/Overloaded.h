#pragma once

namespace engine {

// One visitor from several lambdas, for std::visit over a variant's alternatives.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 deduces no aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

} // namespace engine
