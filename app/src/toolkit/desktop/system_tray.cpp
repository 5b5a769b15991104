/*
 * Puts an icon with a menu into the desktop's tray and passes what the user does there to a
 * `Tray`. `make_system_tray` builds a `SystemTray`, whose `MenuIcon` turns Qt's signals into calls
 * on that same object. The callbacks hold it by reference, so its destructor deletes the icon and
 * thereby ends the connections.
 */
#include "toolkit/desktop/system_tray.h"

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

#include "toolkit/paint/qt_values.h"

namespace torvyn::toolkit {
namespace {

TrayIconEvent to_event(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger: return TrayIconEvent::LeftClick;
        case QSystemTrayIcon::DoubleClick: return TrayIconEvent::LeftDoubleClick;
        default: return TrayIconEvent::Other;
    }
}

class MenuIcon final : public QSystemTrayIcon {
public:
    MenuIcon(const TrayOptions& options, Tray& events, QObject& owner) : QSystemTrayIcon(&owner) {
        for (const TrayItem& item : options.menu) {
            if (item.label.empty()) {
                menu_.addSeparator();
            } else {
                menu_.addAction(QString::fromStdString(item.label), this,
                                [&events, id = item.id] { events.add_menu_event(id); });
            }
        }
        connect(this, &QSystemTrayIcon::activated, this,
                [&events](ActivationReason reason) { events.add_icon_event(to_event(reason)); });
        setContextMenu(&menu_);
        setIcon(QPixmap::fromImage(to_qimage(options.icon)));
        setToolTip(QString::fromStdString(options.tooltip));
        show();
    }

private:
    // `setContextMenu` takes no ownership, so the menu lives here, as long as the icon.
    QMenu menu_;
};

class SystemTray final : public Tray {
public:
    SystemTray(const TrayOptions& options, QObject& owner)
        : icon_(new MenuIcon(options, *this, owner)) {}
    ~SystemTray() override { delete icon_; }

private:
    // Turns null when `owner` deletes the icon first, so that the later `delete` does nothing.
    QPointer<QSystemTrayIcon> icon_;
};

} // namespace

std::shared_ptr<Tray> make_system_tray(const TrayOptions& options, QObject& owner) {
    if (options.icon.id() == 0 || !QSystemTrayIcon::isSystemTrayAvailable()) return nullptr;
    return std::make_shared<SystemTray>(options, owner);
}

} // namespace torvyn::toolkit
