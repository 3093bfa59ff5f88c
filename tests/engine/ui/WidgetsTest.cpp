/*
 * Drives the widgets through their setters and simulated touches, then checks three kinds of
 * result: widget state, the values listeners received, and the draw list built by UiSystem. Touch
 * helpers run a frame themselves, while the draw list is built on request and shows setter changes
 * without a step. Rich text parsing is tested apart, with no fixture.
 */
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/PressedTint.h"
#include "engine/ui/UiTestSupport.h"

#include <optional>

using namespace engine;

namespace {

class Widgets : public testing_support::UiFixture {
protected:
    // Starts from an empty vector on every call, so two calls in one test can be compared without
    // leftovers from the first.
    std::vector<UiDrawItem> drawList() {
        std::vector<UiDrawItem> items;
        UiSystem::current().buildDrawList(items);
        return items;
    }
};

// Keeps toggle and slider notifications in one list of floats, with on as 1 and off as 0.
// Comparing the whole list checks the number and order of calls as well as their values.
class Listener : public Component {
public:
    void toggled(bool on) { values.push_back(on ? 1.0f : 0.0f); }
    void slid(float value) { values.push_back(value); }
    std::vector<float> values;
};

} // namespace

TEST(RichText, ColourTagsBecomeRunsAndAnythingMalformedStaysLiteral) {
    const Color red = Color::red();
    const Color blue = Color::blue();
    struct Case {
        const char* text;
        // A run holding std::nullopt is text that no valid colour tag encloses.
        std::vector<TextRun> runs;
    };
    // Tags nest, and closing an inner one brings the outer colour back, as in a, b, c. An unclosed
    // outer tag becomes literal text without spoiling a complete tag inside it. Eight hex digits
    // carry alpha last, so 80 gives 128.
    const Case cases[] = {
        {"<color=#FF0000>10</color>", {{"10", red}}},
        {"Deal <color=#0000FF80>2</color> damage",
         {{"Deal ", std::nullopt}, {"2", Color::fromBytes(0, 0, 255, 128)}, {" damage", std::nullopt}}},
        {"<color=red>a<color=blue>b</color>c</color>", {{"a", red}, {"b", blue}, {"c", red}}},
        {"<color=\"#ff0000\">x</color>", {{"x", red}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}},
        {"<color=red>never closed", {{"<color=red>never closed", std::nullopt}}},
        {"stray</color>", {{"stray</color>", std::nullopt}}},
        {"<color=red>a<color=blue>b</color>", {{"<color=red>a", std::nullopt}, {"b", blue}}},
        {"<b>bold</b> is not ours", {{"<b>bold</b> is not ours", std::nullopt}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseRichText(c.text), c.runs);
    }
    EXPECT_EQ(plainText(parseRichText("Push <color=#FF0000>1</color> cell")), "Push 1 cell");
}

TEST_F(Widgets, EveryLabelTextSetIsTracedWithTheObjectName) {
    Text* label = widget("CoinText", {0, 0, 100, 30})->gameObject()->addComponent<Text>();
    label->setText("500");
    // Setting the same text again must still be traced, which is why three lines are expected and
    // not two.
    label->setText("500");
    label->setText("<color=#B25050>3</color>");
    int labelLines = 0;
    for (const std::string& line : traceLines()) {
        labelLines += line.find("\"event\":\"label\"") != std::string::npos;
    }
    EXPECT_EQ(labelLines, 3);
    EXPECT_TRUE(traced("\"name\":\"CoinText\",\"text\":\"500\""));
    EXPECT_EQ(label->plainText(), "3");

    // Applies to the text already set: the tags that were stripped a moment ago now count as plain
    // characters.
    label->setSupportRichText(false);
    EXPECT_EQ(label->plainText(), "<color=#B25050>3</color>");
}

TEST_F(Widgets, ATogglesStartStateCanBeSetWithoutTellingItsListeners) {
    Toggle* toggle = imageWidget("Music", {0, 0, 50, 50})->gameObject()->addComponent<Toggle>();
    Image* mark =
        imageWidget("Check", {0, 0, 50, 50}, toggle->transform())->gameObject()->getComponent<Image>();
    toggle->graphic = mark;
    auto* listener = GameObject::create("Listener")->addComponent<Listener>();

    toggle->setIsOnWithoutNotify(false);
    toggle->onValueChanged.add(listener, &Listener::toggled);
    EXPECT_FALSE(mark->enabled());
    // The toggle is already off, so setting it off again must not notify, even with the listener
    // attached.
    toggle->setIsOn(false);
    EXPECT_TRUE(listener->values.empty());

    toggle->setIsOn(true);
    // The mark is a child covering the whole toggle, so this touch falls inside both, and the
    // toggle must still flip. The press and release turn it off, which adds the 0 after the 1.
    press({25, 25});
    release({25, 25});
    EXPECT_EQ(listener->values, (std::vector<float>{1, 0}));
    EXPECT_FALSE(mark->enabled());
}

TEST_F(Widgets, ASliderClampsItsValueAndShowsItInItsFill) {
    Slider* slider = imageWidget("Speed", {100, 100, 200, 20})->gameObject()->addComponent<Slider>();
    Image* fill =
        imageWidget("Fill", {0, 0, 200, 20}, slider->transform())->gameObject()->getComponent<Image>();
    fill->setType(Image::Type::Filled);
    slider->fill = fill;
    slider->setMaxValue(10);
    auto* listener = GameObject::create("Listener")->addComponent<Listener>();
    slider->onValueChanged.add(listener, &Listener::slid);

    // The value is clamped before listeners hear of it: they receive 10, not 25.
    slider->setValue(25);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    slider->setValueWithoutNotify(2.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);

    // The slider spans x = 100 to 300, so 200 gives 5 and 250 gives 7.5 on a scale of 10.
    press({200, 110}); // halfway along
    moveTo({250, 110});
    release({250, 110});
    // The silent 2.5 is absent, and the release adds nothing because the value did not change
    // after the move.
    EXPECT_EQ(listener->values, (std::vector<float>{10, 5, 7.5f}));
}

TEST_F(Widgets, AFilledImageDrawsOnlyItsFilledPartOfPictureAndRectangle) {
    auto texture = Texture::solid("bar", 64, 8, Color::green());
    Image* bar = imageWidget("Progress", {100, 50, 400, 20})->gameObject()->getComponent<Image>();
    bar->setSprite(Sprite::fromTexture("bar", texture));
    bar->setType(Image::Type::Filled);
    bar->setFillAmount(0.25f);

    std::vector<UiDrawItem> items = drawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, bar->sprite().get());
    EXPECT_NEAR(items[0].bounds().width, 100, 1e-3f);
    EXPECT_NEAR(items[0].bounds().x, 100, 1e-3f);
    // A quarter of the 64 pixel wide texture goes with a quarter of the rectangle, so the picture
    // is cut off rather than squeezed.
    EXPECT_NEAR(items[0].source.width, 16, 1e-3f);

    bar->setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    // A Simple image ignores the fill amount: at 0.5 it still draws its full 400 pixels.
    bar->setType(Image::Type::Simple);
    bar->setFillAmount(0.5f);
    EXPECT_NEAR(drawList()[0].bounds().width, 400, 1e-3f);

    bar->setPreserveAspect(true); // 8:1 in a 20:1 rectangle: 160 x 20, centred
    Rect kept = drawList()[0].bounds();
    EXPECT_NEAR(kept.width, 160, 1e-3f);
    // The 240 pixels left over are split evenly, so the picture starts at 100 + 120.
    EXPECT_NEAR(kept.x, 220, 1e-3f);
}

TEST_F(Widgets, WidgetsDrawInHierarchyOrderWithTheirCanvasGroupsAlpha) {
    RectTransform* card = imageWidget("Card", {0, 0, 100, 100});
    RectTransform* icon = imageWidget("Icon", {10, 10, 20, 20}, card);
    imageWidget("Other", {200, 0, 100, 100});
    Text* name = widget("Name", {0, 0, 100, 20}, icon)->gameObject()->addComponent<Text>();
    name->setText("Kick");
    name->setColor(Color(0, 0, 0, 0.8f));
    auto* outer = card->gameObject()->addComponent<CanvasGroup>();
    outer->setAlpha(0.5f);
    icon->gameObject()->addComponent<CanvasGroup>()->setAlpha(0.5f);

    // The order is depth first: Card, Icon, Name, then Other, so a widget's whole subtree is drawn
    // before its next sibling.
    std::vector<UiDrawItem> items = drawList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);  // Card
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f); // Icon
    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
    // The text's own alpha is multiplied by both groups above it: 0.8 x 0.5 x 0.5 = 0.2.
    EXPECT_FLOAT_EQ(items[2].color.a, 0.2f);
    EXPECT_FLOAT_EQ(items[3].color.a, 1.0f); // Other, outside the groups

    outer->setEnabled(false);
    EXPECT_FLOAT_EQ(drawList()[0].color.a, 1.0f);

    // Takes the Name text inside the icon away too, leaving Card and Other.
    icon->gameObject()->setActive(false);
    EXPECT_EQ(drawList().size(), 2u);
}

TEST_F(Widgets, FadeTweensDriveTextsImagesAndCanvasGroups) {
    RectTransform* card = imageWidget("Card", {0, 0, 100, 100});
    auto* group = card->gameObject()->addComponent<CanvasGroup>();
    Text* banner = widget("Banner", {0, 0, 100, 20})->gameObject()->addComponent<Text>();
    tween::fade(*group, 0.0f, 0.2f);
    tween::fade(*banner, 0.0f, 0.2f);
    tween::fade(*card->gameObject()->getComponent<Image>(), 0.5f, 0.2f);
    // The frames must outlast the 0.2 second fades, because the checks below compare end values.
    step(15);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(banner->color().a, 0.0f);
    // The image fades its own colour, separately from the group on the same object, so it ends at
    // 0.5 although the group is at 0.
    EXPECT_FLOAT_EQ(card->gameObject()->getComponent<Image>()->color().a, 0.5f);
}

TEST_F(Widgets, HigherSortingOrderCanvasesDrawAboveAndImmediateLabelsLast) {
    GameObject* popupObject = GameObject::createWith<RectTransform>("Popup");
    popupObject->addComponent<Canvas>()->setSortingOrder(5);
    imageWidget("OnPopup", {0, 0, 10, 10}, popupObject->transform())
        ->gameObject()
        ->getComponent<Image>()
        ->setColor(Color::red());
    // Made after the popup's image yet expected before it in the list; its default white tells it
    // from the red one.
    imageWidget("OnMain", {0, 0, 10, 10});
    // The frame-rate readout's strip along the top of the screen.
    Gui::label({0, 0, 1280, 720 * 2 / 100}, "16.7 ms (60 fps)",
               {720 * 5 / 100, TextAnchor::UpperLeft, {0, 0, 0.5f, 1}});

    std::vector<UiDrawItem> items = drawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].color, Color::white());
    EXPECT_EQ(items[1].color, Color::red());
    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[2].runs[0].text, "16.7 ms (60 fps)");
    // Integer arithmetic gives 720 x 5 / 100 = 36 here and 720 x 2 / 100 = 14 for the strip's
    // height.
    EXPECT_EQ(items[2].fontSize, 36);
    // The label was given y = 0 but ends at the screen's top edge, since its rectangle is measured
    // downwards from the top, unlike widget rectangles.
    EXPECT_NEAR(items[2].bounds().yMax(), 720, 1e-3f);
    EXPECT_NEAR(items[2].bounds().height, 14, 1e-3f);

    step();
    EXPECT_EQ(drawList().size(), 2u); // a label lasts for the frame it was made in
}

TEST_F(Widgets, APressedTintDarkensTheWidgetUntilTheReleaseOrThePointerLeaves) {
    RectTransform* face = imageWidget("Face", {0, 0, 100, 50});
    auto* image = face->gameObject()->getComponent<Image>();
    image->setColor({0.5f, 1.0f, 0.2f, 0.8f});
    auto* tint = face->gameObject()->addComponent<PressedTint>();
    press({25, 25});
    EXPECT_TRUE(tint->pressed());
    // Pressing multiplies red, green and blue by 0.7 (0.5 becomes 0.35) and leaves alpha at 0.8.
    EXPECT_FLOAT_EQ(image->color().r, 0.35f);
    EXPECT_FLOAT_EQ(image->color().g, 0.7f);
    EXPECT_FLOAT_EQ(image->color().a, 0.8f);
    release({25, 25});
    EXPECT_FALSE(tint->pressed());
    EXPECT_FLOAT_EQ(image->color().r, 0.5f);

    press({25, 25});
    // Leaving the widget restores the colour while the finger is still down, and the later release
    // outside must not change it again.
    moveTo({300, 300});
    EXPECT_FLOAT_EQ(image->color().g, 1.0f) << "the pointer left the widget";
    release({300, 300});
    EXPECT_FLOAT_EQ(image->color().g, 1.0f);
}
