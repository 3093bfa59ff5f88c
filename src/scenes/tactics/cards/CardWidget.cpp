/*
 * Assembles the object tree of a card widget and stores its parts in the fields of the CardGo,
 * CardClick and cardBtnEvent components placed on it. The work sits in a factory lambda given to
 * the prefab, which makes the root first, then the face with its drag handler and button.
 * buildFace then adds the pictures and labels, and buildClickPlay adds the click handler, key
 * badge and shade. That order matters, both for the handlers on the face and for the shade, which
 * joins the face after the parts it dims.
 */
#include "scenes/tactics/cards/CardWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/tactics/cards/CardPictures.h"
#include "tactics/cards/CardClick.h"
#include "tactics/cards/CardGo.h"
#include "tactics/cards/cardBtnEvent.h"

namespace scenes::tactics {
namespace {

using engine::Color;
using engine::GameObject;

const Color Ink{0.22f, 0.15f, 0.11f};
const Color Strike{0.62f, 0.12f, 0.1f};
const Color KeyBadge{0.22f, 0.15f, 0.11f, 0.85f};
const Color Shade{0.05f, 0.05f, 0.08f, 0.55f};

// Turning the raycast target off lets a touch on the icon, a badge or the shade reach the face,
// which holds the drag and click handlers.
engine::Image* decoration(const char* name, engine::Transform* parent, const WidgetSpec& placement) {
    engine::Image* image = makeImage(name, parent, placement, Color::white());
    image->setRaycastTarget(false);
    return image;
}

// The face: background, cost, name, icon and damage.
void buildFace(CardGo& card, engine::Image& face, const CardPictures& pictures) {
    engine::Transform* at = face.transform();
    card.bgImg = &face;
    card.ApImg = decoration("CostBg", at, pinned(TopLeft, {6, -6}, {58, 58}));
    // The number is a stretched child of the badge, so it keeps to the badge's area if that is
    // moved or resized.
    card.AP = makeText("Cost", card.ApImg->transform(), stretched(), "0", 32, Color::black());
    // Beside the cost badge, across the rest of the top edge.
    card.cardName = makeText("Name", at, spanningWidth(Top, {30, -14}, {-76, 40}), "", 22, Ink);
    card.icon = decoration("Icon", at, pinned(Middle, {0, 10}, {110, 110}));
    card.icon->setPreserveAspect(true);
    // The caption is fixed text, so no field keeps it; the number beside it is stored in the card.
    makeText("DamageCaption", at, pinned(BottomLeft, {14, 16}, {56, 36}), "DMG", 16, Strike);
    card.attack = makeText("Damage", at, pinned(Bottom, {0, 14}, {80, 44}), "0", 30, Strike);
    // Both looks are stored in the card so that it can swap them; the widget itself starts in the
    // unselected one, set below.
    card.selectBgSprite = pictures.selectedBackground;
    card.unSelectBgSprite = pictures.background;
    card.selectApSprite = pictures.selectedCost;
    card.unSelectApSprite = pictures.cost;
    face.setSprite(pictures.background);
    card.ApImg->setSprite(pictures.cost);
}

// The click play of the face (after the drag's handlers, which it follows), its key in the
// bottom-right corner and the shade that dims a card the momentum cannot pay for.
void buildClickPlay(CardGo& card, engine::Image& face) {
    auto* click = face.gameObject()->addComponent<CardClick>();
    click->cardGo = &card;
    engine::Image* key = decoration("KeyBadge", face.transform(), pinned(BottomRight, {-8, 8}, {36, 36}));
    key->setColor(KeyBadge);
    click->keyLabel = makeText("Key", key->transform(), stretched(), "", 24, Color::white());
    engine::Image* shade = decoration("Dimmer", face.transform(), stretched());
    shade->setColor(Shade);
    // Starts hidden, and CardClick gets the object rather than the image so it can be switched on
    // and off as a whole.
    shade->gameObject()->setActive(false);
    click->dimmer = shade->gameObject();
}

} // namespace

engine::Prefab cardWidgetTemplate(const CardPictures& pictures) {
    // The lambda keeps its own copy of the pictures, which holds the sprites alive. buildHandRow
    // passes a local variable, so a captured reference would dangle once that function returned.
    return engine::Prefab("Card", [pictures] {
        // Creating the root with a RectTransform is what makes the static_cast on the next line
        // valid.
        GameObject* root = GameObject::createWith<engine::RectTransform>("Card");
        static_cast<engine::RectTransform*>(root->transform())->setSizeDelta(CardWidgetSize);
        auto* card = root->addComponent<CardGo>();
        card->bgGroup = root->addComponent<engine::CanvasGroup>();
        engine::Image* face = makeImage("Face", root->transform(), stretched(), Color::white());
        // Must be attached before buildClickPlay adds CardClick to this same object, or the click
        // would no longer come after the drag's handlers.
        auto* press = face->gameObject()->addComponent<cardBtnEvent>();
        press->cardGo = card;
        card->btn = face->gameObject()->addComponent<engine::Button>();
        buildFace(*card, *face, pictures);
        buildClickPlay(*card, *face);
        return root;
    });
}

} // namespace scenes::tactics
