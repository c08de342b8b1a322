/*
 * Picks the writer for a page document: SvgPages for PageFormat::Svg, PdfPages for any other
 * format; the caller owns the result.
 */
#include "platform/qt/pagedocuments.h"

#include "platform/qt/pdfpages.h"
#include "platform/qt/svgpages.h"

namespace platform::qt {

std::unique_ptr<PageDocument> makePageDocument(PageFormat format, PageSize size,
                                               const std::string& title) {
  if (format == PageFormat::Svg) return std::make_unique<SvgPages>(size, title);
  return std::make_unique<PdfPages>(size, title);
}

}  // namespace platform::qt
