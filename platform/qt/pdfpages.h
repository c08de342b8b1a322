#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "platform/pagesurface.h"

namespace platform::qt {

// Pages drawn into a PDF held in memory, one PDF page per page, with the
// text as text (so it can be searched and copied).
class PdfPages : public PageDocument {
 public:
  PdfPages(PageSize size, const std::string& title);
  ~PdfPages() override;

  void newPage() override;
  void fillPolygon(const std::vector<PagePoint>& corners, Color fill,
                   const ShapeData& data) override;
  void line(PagePoint from, PagePoint to, const LineStyle& style) override;
  void circle(PagePoint centre, double radiusMm, const LineStyle& style) override;
  void outline(const std::vector<PagePoint>& corners, const LineStyle& style) override;
  void text(PagePoint at, const std::string& text, const TextStyle& style) override;
  std::string finish() override;

 private:
  QPointF toDevice(PagePoint p) const { return {p.x * dotsPerMm_, p.y * dotsPerMm_}; }
  QPen penOf(const LineStyle& style) const;

  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  double dotsPerMm_ = 0;
  bool started_ = false;
};

}  // namespace platform::qt
