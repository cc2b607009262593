#pragma once

// What the main menu stands in front of: the home airfield and its valley under
// the level's sky, with two aircraft circling over the runway and the catalogue's
// aircraft passing one after another.
namespace content::MenuBackdrop {

void build();

} // namespace content::MenuBackdrop
