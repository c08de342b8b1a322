#pragma once

// The Generate command: rebuilds the catalogue from order 3 up to Last order,
// lists the maps as the List setting asks and reports the types of each order.
void generateMaps();
