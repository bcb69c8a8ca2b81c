#pragma once
// What a set of pieces is, in one record: its number and names, its attributes and the order their
// values come into play, how its difficulty grows, its clock, its palette, the tints of its
// pieces, its price, its music and the templates its pieces are drawn with. Each set's record is a
// file of this folder; the registry (SetRegistry.h) lists them, and everything that needs to know
// about a set reads its record.
#include <string>
#include <vector>

#include "model/AttributeRecords.h"
#include "model/CollectableType.h"
#include "sets/ColorSettings.h"
#include "sets/NamedColors.h"

namespace twinless {

// The lead instruments of the music; content makes the sound of each.
enum class Instrument { flute, glass, pluck, electricPiano, musicBox, marimba, clarinet, theremin };

// A note of a lead's two-bar motif: beats from the phrase's start, length in beats, scale degree
// above the bar's chord root.
struct MotifNote {
    float beat, length;
    int degree;
};

// How loud the band plays around a set's lead in the set's full mix.
struct BandLevels {
    float pad, bass, drums, arpeggio;
};

struct SetMusic {
    Instrument instrument;
    int base;    // MIDI note of the motif's C
    float gain;  // evens out the instruments' loudness
    std::vector<MotifNote> motif;
    BandLevels band;
};

// The kind of view template a set's pieces are drawn with; presentation builds each kind. A
// single image shows one sprite per value of the set's first attribute ("<set>/<member>"), tinted
// by the set's tints where it has any.
enum class PieceTemplates { singleImage, flower, art, winterWear, cake, teaSet };

// The canvas of a set's art in SVG user units; every layer of a piece shares it.
struct SpriteCanvas {
    int width = 256, height = 256;
};

// The colours one value gives a piece's picture.
struct PieceTint {
    AttributeValue value;
    Color32 color;
    Color32 detailColor{};  // the second colour of a two-coloured piece
    bool darkFace = false;  // the piece shows its dark face (a yellow flower's)
};

struct SetRecord {
    CollectableType type{};  // stored in saved documents: never renumber
    std::string name;        // stored too; also names the set's art ("<name>/...") and its icon
    std::string nameText;    // the key of the set's name among the texts ("Sets/Gem")
    std::vector<Attribute> attributes;
    // The values in the order they come into play as the difficulty rises.
    std::vector<AttributeValue> valueOrder;
    DifficultySettings difficulty;
    TimerSettings timer;
    ColorSettings palette;
    std::vector<PieceTint> tints;
    Color32 untinted = kOpaqueWhite;  // for a value without a tint (only a corrupt one)
    int price = 0;                    // points to unlock it; 0: every player starts with it
    SetMusic music;
    PieceTemplates templates = PieceTemplates::singleImage;
    SpriteCanvas canvas{};
};

template <class... T>
std::vector<AttributeValue> ValuesOf(T... typed) {
    return {AttributeValue::Of(typed)...};
}

}  // namespace twinless
