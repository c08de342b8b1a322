#pragma once
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/namedmap.h"
#include "platform/templatedialog.h"

// The sides a template's triangles may have, in millimetres, and the side
// the dialog offers first.
constexpr double minTemplateSideMm = 10;
constexpr double maxTemplateSideMm = 150;
constexpr const char* defaultTemplateSideMm = "40";

// The Folding template command once its dialog has answered: writes the
// folding template of the map at catalogue index `index` (0 when no map is
// in view), its strip normalised or not, as the choice asks. Returns the one
// line it has for the Messages window: what it wrote, or why it wrote
// nothing (bad input, a map it cannot fold, a file it cannot write, in which
// case an older file stays as it was).
std::string writeFoldingTemplate(const Catalogue& catalogue, int index, bool normalise,
                                 const platform::TemplateChoice& choice);

// The same, telling also how it went: the file written, or nothing written
// because of what was asked (a side, paper or file name it cannot take), or
// because of the map or the file system.
struct TemplateWriting {
  enum Outcome { written, badChoice, failed };
  Outcome outcome = failed;
  std::string line;
};
TemplateWriting writeFoldingTemplateFile(const Catalogue& catalogue, int index, bool normalise,
                                         const platform::TemplateChoice& choice);

// The same for a map named by its code and order, catalogued or not.
TemplateWriting writeFoldingTemplateFile(const NamedMap& map, bool normalise,
                                         const platform::TemplateChoice& choice);

// True when `index` names a map the catalogue holds, so that there is a
// template to ask for.
bool templateMapInView(const Catalogue& catalogue, int index);

// What the dialog says when there is none.
extern const char* const noMapInView;

// A file named after the map at `index`, in the folder and of the kind of
// the file chosen last.
std::string suggestedTemplateFile(const Catalogue& catalogue, const std::string& last, int index);
