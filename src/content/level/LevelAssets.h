#pragma once

#include <memory>

class gameEmpire;
class player;

// The data assets of the level scene, made from the level designs and the catalogue.
namespace LevelAssets {

std::shared_ptr<const gameEmpire> empire();
std::shared_ptr<const player> vehicles();

} // namespace LevelAssets
