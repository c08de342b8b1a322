#pragma once

// Folding template...: the folding template of the map drawn alone, or of
// the first map of the grid drawn. Asks the template dialog for the side,
// the paper and the file, offering a file named after the map, and writes
// the template with the strip normalised as drawn.
void foldingTemplateCommand();
