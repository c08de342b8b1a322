#pragma once

// The Generate command done the straightforward way; same settings, same
// catalogue, same messages and list file as generateMaps.
void generateMapsStraightforward();
