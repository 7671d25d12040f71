// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a Qt Widgets program that shows one empty window of VOYANTIX's size.
#include "layout_table.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(toPixels(clientTwips.width()), toPixels(clientTwips.height() + bandTwips));
    window.show();
    return app.exec();
}
