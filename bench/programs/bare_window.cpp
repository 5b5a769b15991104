// The least that a Qt window of the launcher's size can cost. It says "shown" after its first
// frame.

#include <cstdio>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, "A bare window");
        QTimer::singleShot(0, [] {
            std::puts("shown");
            std::fflush(stdout);
        });
    }
};

} // namespace

int main(int count, char** arguments) {
    const QApplication application(count, arguments);
    BareWindow window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(1320, 780);
    window.show();
    return QApplication::exec();
}
