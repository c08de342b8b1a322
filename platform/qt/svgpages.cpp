/*
 * Gathers shapes page by page in memory and turns them into SVG text only in finish(). Each
 * drawing call makes sure there is a page, shifts its points down to where that page lies in the
 * whole drawing, and files the shape under the page's fills, stroke groups or texts. The shift is
 * fixed at that moment from the number of pages, so shapes must be added in page order; an earlier
 * page cannot be drawn on again. Writing by kind means that call order counts only within a fill
 * list, a stroke group or the texts.
 */
#include "platform/qt/svgpages.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

namespace platform::qt {

namespace {

// A thousandth of a millimetre is far below what any cutter or printer holds to.
QString mm(double value) {
  // There are always three decimals here, so chopping zeros stops at the point at the latest: 12.5
  // gives "12.5", and 100 goes from "100.000" to "100." to "100". A tiny negative such as -0.0001
  // ends as "-0", which becomes "0".
  QString text = QString::number(value, 'f', 3);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text == "-0" ? "0" : text;
}

QString colorName(Color c) {
  return QString::asprintf("#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
}

const char* anchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Middle:
      return "middle";
    case TextAnchor::End:
      return "end";
    case TextAnchor::Start:
      break;
  }
  return "start";
}

}  // namespace

SvgPages::SvgPages(PageSize size, std::string title) : size_(size), title_(std::move(title)) {}

void SvgPages::newPage() { pages_.emplace_back(); }

SvgPages::Page& SvgPages::page() {
  if (pages_.empty()) newPage();
  return pages_.back();
}

PagePoint SvgPages::placed(PagePoint p) const {
  // Needs at least one page, since the count is unsigned and would wrap below zero. With pages 297
  // mm high, points on the third page move down by 2 * 307 = 614 mm.
  const double top = static_cast<double>(pages_.size() - 1) * (size_.heightMm + pageGapMm);
  return {p.x, p.y + top};
}

SvgPages::StrokeGroup& SvgPages::groupOf(const LineStyle& style) {
  // The name alone decides the group: the first style of a name on a page sets the colour, width
  // and dash for all later strokes of that name there. The returned reference holds only until
  // another group or page is added, so callers use it at once.
  for (StrokeGroup& group : page().groups) {
    if (group.style.name == style.name) return group;
  }
  page().groups.push_back({style, {}});
  return page().groups.back();
}

void SvgPages::fillPolygon(const std::vector<PagePoint>& corners, Color fill,
                           const ShapeData& data) {
  Fill f{{}, fill, data};
  // Called for its side effect: it opens the first page when there is none, which placed() relies
  // on. The other drawing methods do the same.
  page();
  for (const PagePoint& p : corners) f.corners.push_back(placed(p));
  page().fills.push_back(std::move(f));
}

void SvgPages::line(PagePoint from, PagePoint to, const LineStyle& style) {
  page();
  groupOf(style).strokes.push_back({Stroke::Line, placed(from), placed(to), {}});
}

void SvgPages::circle(PagePoint centre, double radiusMm, const LineStyle& style) {
  page();
  // The radius is a length, not a place, so it must not go through placed(), which would add the
  // page's offset.
  groupOf(style).strokes.push_back({Stroke::Circle, placed(centre), {radiusMm, 0}, {}});
}

void SvgPages::outline(const std::vector<PagePoint>& corners, const LineStyle& style) {
  page();
  Stroke path{Stroke::Path, {}, {}, {}};
  for (const PagePoint& p : corners) path.corners.push_back(placed(p));
  groupOf(style).strokes.push_back(std::move(path));
}

void SvgPages::text(PagePoint at, const std::string& text, const TextStyle& style) {
  page();
  page().texts.push_back({placed(at), text, style});
}

std::string SvgPages::finish() {
  const int count = static_cast<int>(pages_.size());
  // Gaps lie only between pages: three pages of 297 mm make 891 + 20 = 911 mm. With no pages the
  // height is 0 and only the title is written.
  const double height = count * size_.heightMm + (count > 1 ? (count - 1) * pageGapMm : 0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QXmlStreamWriter xml(&buffer);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(1);
  xml.writeStartDocument();
  xml.writeStartElement("svg");
  xml.writeDefaultNamespace("http://www.w3.org/2000/svg");
  xml.writeAttribute("version", "1.1");
  xml.writeAttribute("width", mm(size_.widthMm) + "mm");
  xml.writeAttribute("height", mm(height) + "mm");
  xml.writeAttribute("viewBox", "0 0 " + mm(size_.widthMm) + " " + mm(height));
  xml.writeTextElement("title", QString::fromStdString(title_));
  for (int k = 0; k < count; ++k) {
    const Page& p = pages_[k];
    xml.writeStartElement("g");
    xml.writeAttribute("id", QString("page-%1").arg(k + 1));

    xml.writeStartElement("g");
    xml.writeAttribute("class", "fill");
    xml.writeAttribute("stroke", "none");
    for (const Fill& f : p.fills) {
      QString points;
      for (const PagePoint& c : f.corners) {
        if (!points.isEmpty()) points += ' ';
        points += mm(c.x) + ',' + mm(c.y);
      }
      xml.writeEmptyElement("polygon");
      xml.writeAttribute("points", points);
      xml.writeAttribute("fill", colorName(f.color));
      // Each pair becomes an attribute of the polygon itself, so its name must be valid in XML and
      // differ from "points" and "fill".
      for (const auto& [name, value] : f.data) {
        xml.writeAttribute(QString::fromStdString(name), QString::fromStdString(value));
      }
    }
    xml.writeEndElement();

    for (const StrokeGroup& group : p.groups) {
      xml.writeStartElement("g");
      xml.writeAttribute("class", QString::fromStdString(group.style.name));
      // SVG fills shapes black by default, so without this the circles and closed paths would be
      // solid.
      xml.writeAttribute("fill", "none");
      xml.writeAttribute("stroke", colorName(group.style.color));
      xml.writeAttribute("stroke-width", mm(group.style.widthMm));
      // A dash of zero or less means a solid line; otherwise dashes and gaps are equally long.
      if (group.style.dashMm > 0) {
        xml.writeAttribute("stroke-dasharray",
                           mm(group.style.dashMm) + " " + mm(group.style.dashMm));
      }
      for (const Stroke& s : group.strokes) {
        if (s.kind == Stroke::Path) {
          QString d;
          for (const PagePoint& c : s.corners) {
            d += (d.isEmpty() ? "M" : " L") + mm(c.x) + ',' + mm(c.y);
          }
          xml.writeEmptyElement("path");
          // The Z draws the edge back to the first corner, so the corners need not repeat it.
          xml.writeAttribute("d", d + " Z");
        } else if (s.kind == Stroke::Circle) {
          xml.writeEmptyElement("circle");
          xml.writeAttribute("cx", mm(s.a.x));
          xml.writeAttribute("cy", mm(s.a.y));
          xml.writeAttribute("r", mm(s.b.x));
        } else {
          xml.writeEmptyElement("line");
          xml.writeAttribute("x1", mm(s.a.x));
          xml.writeAttribute("y1", mm(s.a.y));
          xml.writeAttribute("x2", mm(s.b.x));
          xml.writeAttribute("y2", mm(s.b.y));
        }
      }
      xml.writeEndElement();
    }

    xml.writeStartElement("g");
    xml.writeAttribute("class", "text");
    xml.writeAttribute("font-family", "DejaVu Sans, Verdana, sans-serif");
    for (const Text& t : p.texts) {
      xml.writeStartElement("text");
      xml.writeAttribute("x", mm(t.at.x));
      xml.writeAttribute("y", mm(t.at.y));
      xml.writeAttribute("font-size", mm(t.style.sizeMm));
      if (t.style.bold) xml.writeAttribute("font-weight", "bold");
      xml.writeAttribute("fill", colorName(t.style.color));
      // "start" is the SVG default and is left out.
      if (t.style.anchor != TextAnchor::Start) {
        xml.writeAttribute("text-anchor", anchorName(t.style.anchor));
      }
      // Blanks that lead or repeat are kept as typed.
      xml.writeAttribute("xml:space", "preserve");
      xml.writeCharacters(QString::fromStdString(t.text));
      xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  buffer.close();
  return bytes.toStdString();
}

}  // namespace platform::qt
