/*
 * Builds a scrolling window from a help document and hooks it, with an About box, into the
 * application object. The constructor turns each section into a widget holding a heading, an
 * optional introduction and a three-column grid of drawing, term and text, then measures the
 * finished column to choose the window's size. One weak pointer, openHelp, holds the window in
 * use, so a repeated request finds it again.
 */
#include "platform/qt/helpwindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "platform/application.h"
#include "platform/qt/imagecanvas.h"

namespace platform::qt {

namespace {

// The mark drawn at a whole number of pixels per unit, at least the
// screen's ratio, and shown at the size of sampleWidth x sampleHeight units.
QPixmap samplePixmap(const HelpEntry& entry, qreal pixelRatio) {
  // Rounded up to a whole scale: a ratio of 1.5 gives 2, so the mark is drawn at twice its unit
  // size and shrunk rather than enlarged on the screen.
  const int scale = std::max(1, static_cast<int>(std::ceil(pixelRatio)));
  ImageCanvas canvas(HelpDocument::sampleWidth * scale, HelpDocument::sampleHeight * scale);
  canvas.brush.color = clWhite;
  canvas.fillRect({0, 0, HelpDocument::sampleWidth * scale, HelpDocument::sampleHeight * scale});
  entry.sample(canvas, scale);
  QPixmap pixmap = QPixmap::fromImage(canvas.image());
  // Tells Qt that scale pixels make one unit; without it the label would show the mark scale times
  // too large.
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QWidget* sectionWidget(const HelpSection& section, qreal pixelRatio, QWidget* parent) {
  auto* widget = new QWidget(parent);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 8);
  auto* heading = new QLabel(QString::fromStdString(section.heading), widget);
  QFont bigger = heading->font();
  bigger.setBold(true);
  // pixelSize() is -1 for a font set in points, which gives 15; otherwise 3 is added with a floor
  // of 12, so 11 becomes 14 and 8 becomes 12.
  bigger.setPixelSize(std::max(12, bigger.pixelSize() > 0 ? bigger.pixelSize() + 3 : 15));
  heading->setFont(bigger);
  layout->addWidget(heading);
  if (!section.intro.empty()) {
    layout->addWidget(wrappedLabel(QString::fromStdString(section.intro), widget));
  }
  auto* table = new QGridLayout;
  table->setHorizontalSpacing(10);
  table->setVerticalSpacing(4);
  table->setColumnStretch(2, 1);
  int row = 0;
  for (const HelpEntry& entry : section.entries) {
    if (entry.sample) {
      auto* sample = new QLabel(widget);
      sample->setPixmap(samplePixmap(entry, pixelRatio));
      sample->setFrameShape(QFrame::Box);
      table->addWidget(sample, row, 0, Qt::AlignTop);
    }
    auto* term = new QLabel(QString::fromStdString(entry.term), widget);
    QFont bold = term->font();
    bold.setBold(true);
    term->setFont(bold);
    table->addWidget(term, row, 1, Qt::AlignTop);
    table->addWidget(wrappedLabel(QString::fromStdString(entry.text), widget), row, 2,
                     Qt::AlignTop);
    ++row;
  }
  layout->addLayout(table);
  return widget;
}

// Becomes null when the closed window is deleted (WA_DeleteOnClose), so the next request builds a
// new one.
QPointer<HelpWindow> openHelp;

}  // namespace

HelpWindow::HelpWindow(const HelpDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName("helpWindow");
  setWindowTitle(QString::fromStdString(document.caption));
  setAttribute(Qt::WA_DeleteOnClose);
  // Escape puts it away, as it does a dialog.
  auto* away = new QShortcut(QKeySequence::Cancel, this);
  connect(away, &QShortcut::activated, this, &QWidget::close);
  QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(12, 12, 12, 12);
  for (const HelpSection& section : document.sections) {
    column->addWidget(sectionWidget(section, ratio, content));
  }
  column->addStretch(1);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("helpScroll");
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  // As tall as the text at this width, within the screen; centred on it.
  constexpr int width = 640;
  const int textWidth = width - scroll->verticalScrollBar()->sizeHint().width();
  // The height of wrapped labels depends on their width, so the column is measured at the width
  // left beside a vertical scroll bar: a bar 16 wide leaves 624 of the 640. The scroll area's
  // frame adds its width above and below.
  QSize size(width, column->totalHeightForWidth(textWidth) + 2 * scroll->frameWidth());
  if (screen != nullptr) {
    const QRect room = screen->availableGeometry();
    size = size.boundedTo(room.size() - QSize(40, 60));
    resize(size);
    // rect() must already have the new size, so resize comes first; otherwise the window would be
    // centred by its old size.
    move(room.center() - rect().center());
  } else {
    resize(size);
  }
}

void installHelpDisplays() {
  application().helpDisplay = [](const HelpDocument& document) {
    if (!openHelp) openHelp = new HelpWindow(document);
    openHelp->show();
    openHelp->raise();
    openHelp->activateWindow();
  };
  application().aboutDisplay = [](const std::string& caption, const std::string& text) {
    // Escaped before the line breaks become br tags; the other order would escape those tags too
    // and show them as text.
    QMessageBox::about(QApplication::activeWindow(), QString::fromStdString(caption),
                       QString::fromStdString(text).toHtmlEscaped().replace('\n', "<br>"));
  };
}

}  // namespace platform::qt
