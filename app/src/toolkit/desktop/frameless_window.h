#pragma once

#include <QBackingStore>
#include <QWindow>

#include "toolkit/paint/renderer.h"
#include "toolkit/runtime/runtime.h"

class QInputMethodQueryEvent;

namespace torvyn::toolkit {

/// The system's window around a runtime's surface: it passes input on and shows the frames.
class FramelessWindow final : public QWindow {
public:
    FramelessWindow(Runtime& runtime, const WindowOptions& options);

    /// Paints and shows what has changed since the last call.
    void present();
    /// Stops passing events on, and deletes the window once its current event is over.
    void retire();

private:
    bool event(QEvent* event) override;
    void follow_size();
    void show_exposed();
    void move_pointer(QPointF position);
    void press_pointer(const QMouseEvent& event);
    void turn_wheel(const QWheelEvent& event);
    void answer_query(QInputMethodQueryEvent& query);
    int count_click(const QMouseEvent& event);
    Qt::Edges edges_at(QPointF position) const;
    void follow_surface(const Surface& surface);

    Runtime& runtime_;
    QBackingStore store_{this};
    Renderer renderer_;
    QSize pixels_;
    bool retired_ = false;
    std::optional<Identity> focus_;
    Qt::Edges hovered_edges_;

    int clicks_ = 0;
    quint64 last_click_time_ = 0;
    QPointF last_click_position_;
};

} // namespace torvyn::toolkit
