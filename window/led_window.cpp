// SPDX-License-Identifier: GPL-3.0-or-later
#include "led_window.h"

#include "control_builder.h"
#include "layout_table.h"
#include "led_strip.h"
#include "module_dll.h"

#include <QKeyEvent>
#include <QVBoxLayout>

LedWindow::LedWindow(const Module_DLL& module, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , strip(new LedStrip(this))
{
    setObjectName(QStringLiteral("fenetreVoyants"));
    setWindowTitle(QStringLiteral("Voyants — VOYANTIX"));
    strip->setObjectName(QStringLiteral("grandsVoyants"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, windowColour);
    setPalette(colours);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip);
    setMinimumSize(320, 90);
    resize(960, 240);
    // Starts from the byte already written, so the window is not dark until the next write.
    strip->setValue(module.lastByte());
    // From here on, each byte written to the module relights the large LEDs as well.
    connect(&module, &Module_DLL::byteWritten, strip, &LedStrip::setValue);
}

void LedWindow::keyPressEvent(QKeyEvent* event)
{
    // F11 switches full screen on and off; Escape only leaves it and otherwise goes to QWidget's
    // handling.
    if (event->key() == Qt::Key_F11)
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else if (event->key() == Qt::Key_Escape && isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    else
        QWidget::keyPressEvent(event);
}

void LedWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The weights grow with the LEDs, so the back of the classroom reads them too.
    QFont weights = fontFor(windowFont);
    weights.setBold(true);
    // A quarter of an LED's slot, at most a sixth of the height and at least 12 pixels: a strip
    // 940 wide and 220 high gives min(29, 36) = 29.
    weights.setPixelSize(std::max(12, std::min(strip->width() / 8 / 4, strip->height() / 6)));
    strip->setFont(weights);
}
