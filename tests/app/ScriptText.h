#pragma once

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"

#include <sstream>
#include <string>
#include <variant>

// Runs a script written out in a test: the failure message, the parser's complaint, or ""
// when every expectation held.
inline std::string runScriptText(engine::Engine& engine, float frameSeconds, const std::string& text) {
    std::istringstream in(text);
    auto parsed = app::ScriptParser::parse(in);
    if (const auto* problem = std::get_if<app::ScriptParser::Problem>(&parsed)) return problem->problem;
    const auto failure = app::ScriptRunner({engine, frameSeconds}).run(std::get<app::Script>(parsed));
    return failure ? failure->message() : "";
}
