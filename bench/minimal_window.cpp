// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a Qt Widgets program that shows one empty window of VOYANTIX's
// size, or, given a caption, the same window with only that line of text in it.
#include "layout_table.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window;
    if (argc > 1)
        window.setText(QString::fromLocal8Bit(argv[1]));
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(toPixels(clientTwips.width()), toPixels(clientTwips.height() + bandTwips));
    window.show();
    return app.exec();
}
