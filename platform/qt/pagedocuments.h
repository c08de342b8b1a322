#pragma once
#include "platform/pagesurface.h"

namespace platform::qt {

// The page documents of this platform: PDF through Qt's PDF writer, SVG
// written directly (Qt's SVG generator keeps no groups, classes or
// attributes of its own, which cutting machines and readers of the file
// rely on). Install it as platform::pageDocumentMaker() at start.
std::unique_ptr<PageDocument> makePageDocument(PageFormat format, PageSize size,
                                               const std::string& title);

}  // namespace platform::qt
