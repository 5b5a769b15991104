#include "toy.h"

namespace torvyn::test {
namespace {

Element long_list(const std::string& name) {
    return scrollable({.width = FILL, .height = FILL},
                      column({box(name, 50, 50), space({FILL, 1100}), box("last", 50, 50)}));
}

TEST(Pointer, AButtonSendsOnlyWhenPressedAndReleasedOnIt) {
    Harness harness(
        [] {
            return row({box("it", 50, 50), button({}, text("Off"))});
        },
        small_window());
    harness.move_pointer({10, 10});
    EXPECT_EQ(harness.cursor(), Cursor::Hand);
    harness.press_pointer();
    harness.move_pointer({10, 50});
    harness.release_pointer();

    harness.press_pointer();
    harness.move_pointer({10, 10});
    harness.release_pointer();

    harness.press("Off");
    EXPECT_EQ(harness.cursor(), Cursor::Arrow);
    EXPECT_THAT(take_words(harness), IsEmpty());

    harness.click({0, 0});
    EXPECT_THAT(take_words(harness), ElementsAre("it"));
}

TEST(Pointer, GoesToTheTopmostLayerThatTakesIt) {
    Harness harness(
        [] {
            return stack({
                box("page", FILL, FILL),
                column(
                    {mouse_area({.on_press = say("bar")}, space({FILL, 50})), space({FILL, FILL})}),
                centered({FILL, FILL}, opaque(padded(Padding::all(30), box("ok", 40, 40)))),
                canvas([](Canvas&) {}),
            });
        },
        small_window());

    for (const Point point : {Point{10, 10}, {10, 200}, {160, 110}, {200, 150}}) {
        harness.click(point);
    }
    EXPECT_THAT(take_words(harness), ElementsAre("bar", "page", "ok"));
}

TEST(Pointer, AnAreaReportsLeavingWhenItIsCoveredOrGoes) {
    Toy toy;
    const Element area = mouse_area(
        {.on_enter = say("in"), .on_exit = say("out")}, box("it", 50, 50));
    Elements layers{space({FILL, FILL}), area};
    toy.on_view = [&] { return stack(layers); };
    Harness harness(toy, small_window());
    const auto show = [&](Element below, Element above) {
        layers = {layers.front(), std::move(below), std::move(above)};
        harness.send(Message::Slid{});
        harness.render();
        return take_words(harness);
    };

    harness.move_pointer({10, 10});
    harness.move_pointer({20, 20});
    EXPECT_THAT(take_words(harness), ElementsAre("in"));
    EXPECT_THAT(show(area, opaque(space({FILL, FILL}))), ElementsAre("out"));
    EXPECT_THAT(show(area, {}), ElementsAre("in"));
    EXPECT_THAT(show({}, {}), ElementsAre("out"));
}

TEST(Pointer, ASliderFollowsADragBeyondItsEnds) {
    Harness harness(
        [] { return slider({.value = 20, .width = 110, .on_change = as<Message::Slid>}); },
        small_window());
    harness.move_pointer({55, 8});
    harness.press_pointer();
    for (const float x : {25.F, 390.F, -30.F}) {
        harness.move_pointer({x, 200});
    }
    harness.release_pointer();
    harness.move_pointer({80, 8});

    std::vector<int> values;
    for (const Envelope& message : harness.take_messages()) {
        values.push_back(std::get<Message::Slid>(message->content).value);
    }
    EXPECT_THAT(values, ElementsAre(50, 100, 0));
}

TEST(Scrolling, TheWheelAndTheThumbMoveTheContentWithinItsEnds) {
    Harness harness([] { return long_list("first"); }, small_window());
    const auto offset = [&] { return -bounds_of(harness, "first").y; };
    harness.move_pointer({100, 100});
    harness.scroll(-500);
    harness.scroll(80);
    EXPECT_EQ(offset(), 80);
    harness.scroll(5000);
    harness.scroll(-100);
    EXPECT_EQ(offset(), 800);

    // The thumb is 75 high, and its 225 of travel stand for 900.
    harness.move_pointer({395, 210});
    harness.press_pointer();
    harness.move_pointer({100, 110});
    harness.release_pointer();
    EXPECT_FLOAT_EQ(offset(), 400);

    harness.resize({400, 1100});
    EXPECT_EQ(offset(), 100);
}

TEST(Scrolling, WhatIsOutOfSightOrCoveredTakesNoInput) {
    Harness harness(
        [] {
            return stack({
                padded({.top = 100}, long_list("first")),
                padded({.left = 200}, opaque(space({FILL, FILL}))),
            });
        },
        small_window());
    harness.move_pointer({300, 200});
    harness.scroll(500);
    harness.move_pointer({100, 200});
    harness.scroll(60);
    EXPECT_EQ(bounds_of(harness, "first").y, 40);

    harness.click({10, 60});
    EXPECT_THAT(take_words(harness), IsEmpty());
}

TEST(Scrolling, ThePositionSurvivesWrappersAndFollowsAKey) {
    Toy toy;
    toy.on_view = [] { return stack({keyed("home", long_list("home"))}); };
    Harness harness(toy, small_window());
    const auto show = [&](const Element& view) {
        toy.on_view = [=] { return view; };
        harness.send(say("changed"));
    };
    harness.move_pointer({100, 100});
    harness.scroll(70);

    show(stack({keyed("library", long_list("library")),
                keyed("home", padded({.left = 8}, long_list("home")))}));
    EXPECT_EQ(bounds_of(harness, "home").y, -70);
    EXPECT_EQ(bounds_of(harness, "library").y, 0);

    show(keyed("library", long_list("library")));
    harness.render();
    show(keyed("home", long_list("home")));
    EXPECT_EQ(bounds_of(harness, "home").y, 0);
}

TEST(Tooltip, ShowsInsideTheWindowWhileItsContentIsHovered) {
    Harness harness(
        [] {
            const Element tip = container({.width = 60, .height = 10, .style = {RED}});
            return padded({.top = 100}, tooltip({.gap = 6, .padding = 0}, box("it", 20, 20), tip));
        },
        small_window());
    harness.render();
    harness.move_pointer({5, 105});
    EXPECT_EQ(harness.render().pixel(0, 84).red, 255);
    EXPECT_EQ(harness.repainted(), (PixelRect{0, 84, 60, 10}));
    harness.leave_window();
    EXPECT_EQ(harness.render().pixel(0, 84).red, 0);
}

} // namespace
} // namespace torvyn::test
