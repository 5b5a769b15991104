"""What a player sees of the launcher and does to it.

Filled buttons are found by their colour, which they only have while they can be pressed. Other
controls have a fixed place in the window. A click can come too early for a page that is still
arriving, so, like a person, the player tries again until the click has had its effect.
"""

from .studio import EMAIL, PASSWORD
from .waiting import poll, wait_for

TITLE = "Torvyn Client"
TRAY_MENU_TITLE = "TorvynClient"
MIN_WINDOW_WIDTH = 960
SECONDS_BEFORE_ANOTHER_TRY = 3

# A colour, and how many pixels in a row have it. Of the danger button only the label is coloured.
PRIMARY_BUTTON = ("f5f2ea", 60)
GAME_ACTION = ("a8162b", 60)
DANGER_BUTTON = ("f08a8d", 1)

# In a window of the default size, 1320 x 780.
EMAIL_FIELD = (230, 307)
GAME_ENTRY = (36, 201)
SETTINGS_ENTRY = (36, 744)
ABOUT_TAB = (220, 330)
CHECK_FOR_UPDATES = (1014, 303)
MORE_BUTTON = (410, 700)
VERIFY_ENTRY = (460, 506)
CLOSE_BUTTON = (1297, 28)


class Player:
    def __init__(self, desktop):
        self.desktop = desktop

    def find_window(self):
        windows = self.desktop.find_windows(TITLE)
        return next((window for window in windows if window.width >= MIN_WINDOW_WIDTH), None)

    def wait_for_window(self):
        return wait_for("the launcher's window", self.find_window)

    def wait_for_no_window(self):
        wait_for("the window to go", lambda: not self.find_window())

    def locate(self, place):
        window = self.wait_for_window()
        return window.left + place[0], window.top + place[1]

    def find_button(self, button):
        corner = self.desktop.look().find_bar(*button)
        return corner and (corner[0] + 10, corner[1] + 5)

    def wait_for_button(self, button):
        return wait_for(f"a button coloured {button[0]}", lambda: self.find_button(button))

    def click(self, place):
        self.desktop.click(*self.locate(place))

    def try_until(self, what, attempt, observe):
        def try_once():
            attempt()
            return poll(observe, SECONDS_BEFORE_ANOTHER_TRY)

        return wait_for(what, lambda: observe() or try_once())

    def press_until(self, button, what, observe):
        def press():
            spot = poll(lambda: self.find_button(button), SECONDS_BEFORE_ANOTHER_TRY)
            # After a press that worked, the button found may be the next screen's.
            if spot and not observe():
                self.desktop.click(*spot)
                # Off the button again, or it would keep its hover colour.
                self.desktop.point_at(0, 0)

        return self.try_until(what, press, observe)

    def sign_in(self, studio):
        def fill_in_form():
            self.click(EMAIL_FIELD)
            for text, key in ((EMAIL, "Tab"), (PASSWORD, "Return")):
                self.desktop.press("ctrl+a")
                self.desktop.type(text)
                self.desktop.press(key)

        self.try_until("the sign-in", fill_in_form, lambda: studio.requests("/catalog"))
        self.open_game_page()

    def open_game_page(self):
        """Returns when its button can be pressed."""
        self.try_until(
            "the game's page", lambda: self.click(GAME_ENTRY), lambda: self.find_button(GAME_ACTION))

    def press_game_action(self, what, observe):
        self.open_game_page()
        return self.press_until(GAME_ACTION, what, observe)

    def install_game(self, studio):
        """Returns when the download has begun."""
        # The first press opens the dialog, whose button has the same colour.
        self.press_game_action("the download", studio.fetched_chunks)

    def close_window(self):
        self.try_until(
            "the window to close", lambda: self.click(CLOSE_BUTTON), lambda: not self.find_window())

    def verify_files(self, studio):
        """Returns when the repair has begun."""
        def choose_from_menu():
            self.open_game_page()
            self.click(MORE_BUTTON)
            self.click(VERIFY_ENTRY)

        self.try_until("the repair", choose_from_menu, studio.fetched_chunks)

    def check_for_launcher_updates(self, studio):
        def ask_in_settings():
            for place in (SETTINGS_ENTRY, ABOUT_TAB, CHECK_FOR_UPDATES):
                self.click(place)

        studio.forget_requests()
        self.try_until(
            "the check for updates", ask_in_settings, lambda: studio.requests("latest.json"))

    def wait_for_tray_icon(self):
        return wait_for("the tray icon", self.desktop.find_tray_icons)[-1]

    def quit_from_tray(self):
        def open_menu():
            icon = self.wait_for_tray_icon()
            self.desktop.click(icon.left + 10, icon.top + 10, button=3)

        def find_menu():
            return self.desktop.find_windows(TRAY_MENU_TITLE)

        [menu] = self.try_until("the tray menu", open_menu, find_menu)
        # The last entry, at its far end, which the icon's tooltip never covers.
        self.desktop.click(menu.left + menu.width - 12, menu.top + menu.height - 12)
