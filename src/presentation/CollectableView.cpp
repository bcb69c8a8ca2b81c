/*
 * Puts materials, colours and sprites on the images that make up a piece's view. The display
 * methods set what belongs to the piece, and SetMaterial lays a material over it, with an optional
 * colour. A colour given to SetMaterial replaces the one a display method set on the same image,
 * so the later of the two calls wins. Image references are used without a check, except
 * cakeBottom, so a view template has to fill them in.
 */
#include "presentation/CollectableView.h"

#include "platform/core/Node.h"

namespace twinless {

namespace {

// With no colour the image keeps the tint it has, so a material can be changed without losing the
// piece's colours.
void Paint(Image& image, const MaterialPtr& material, std::optional<Color> color) {
    image.SetMaterial(material);
    if (color) image.SetColor(*color);
}

}  // namespace

void CollectableView::SetRectTransformNeutral() {
    GetNode().SetOffsetMin({0, 0});
    GetNode().SetOffsetMax({0, 0});
}

void CollectableView::SetTransformParent(Node& parent, Vec2) {
    GetNode().SetParent(parent);
    GetNode().SetLocalScale({1, 1});
}

void CollectableView::SetMaterial(const MaterialPtr& material, std::optional<Color> color) {
    Paint(*image, material, color);
}

void ArtView::Display(Color color) {
    coloredImage->SetColor(color);
}

// The base version is not called, so `image` is painted only if it refers to one of these two. A
// given colour tints the base image as well, which Display leaves alone.
void ArtView::SetMaterial(const MaterialPtr& material, std::optional<Color> color) {
    Paint(*baseImage, material, color);
    Paint(*coloredImage, material, color);
}

void CakeView::DisplayState(const CakeViewState& state) {
    fruitImage->picture->SetSprite(state.fruitSprite);
    fillingImage->SetColor(state.fillingColor);
    // Any value other than chocolate gets the vanilla sprite.
    cakeImage->SetSprite(state.cakeFrosing == CakeFrosing::chocolate ? chocolateFrosting
                                                                     : vanillaFrosting);
}

void CakeView::SetMaterial(const MaterialPtr& material, std::optional<Color> color) {
    Paint(*cakeImage, material, color);
    fruitImage->picture->SetMaterial(material);
    Paint(*fillingImage, material, color);
    if (Image* bottom = cakeBottom.Get()) Paint(*bottom, material, color);
}

void CakeView::SetTransformParent(Node& parent, Vec2 size) {
    // Reparenting comes first, so the fruit is fitted with the view already under its new parent
    // at scale 1.
    CollectableView::SetTransformParent(parent, size);
    fruitImage->UpdateSize(size);
}

void FlowerView::DisplayState(const FlowerViewState& state) {
    petals->SetSprite(state.manyPetals ? manyPetals : fewPetals);
    face->SetSprite(state.darkFace ? darkFace : lightFace);
    // Only the petals are tinted; the face varies through its sprite alone.
    petals->SetColor(state.petalColors);
}

void FlowerView::SetMaterial(const MaterialPtr& material, std::optional<Color> color) {
    Paint(*petals, material, color);
    face->SetMaterial(material);
}

void TeaSetView::Display(Color teaColor) {
    for (const Ref<Image>& image : coloredImage) image->SetColor(teaColor);
}

void TeaSetView::SetMaterial(const MaterialPtr& material, std::optional<Color> color) {
    for (const Ref<Image>& image : baseImages) Paint(*image, material, color);
    for (const Ref<Image>& image : coloredImage) Paint(*image, material, color);
}

void WinterWearView::DisplayWinterWear(Color baseColor, Color detailColor) {
    baseImage->SetColor(baseColor);
    detailImage->SetColor(detailColor);
}

void WinterWearView::SetMaterial(const MaterialPtr& material, std::optional<Color> color) {
    Paint(*baseImage, material, color);
    Paint(*detailImage, material, color);
}

}  // namespace twinless
