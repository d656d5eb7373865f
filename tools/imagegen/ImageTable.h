#pragma once

#include <QColor>
#include <QRgb>
#include <QSize>
#include <QString>
#include <vector>

namespace imagegen {

// What an image is; the painter picks its layout from this.
enum class Kind {
    Button, // rounded text button face, stretched over the button
    IconButton, // a symbol that changes colour with the mouse
    Dot, // a window button: a coloured dot showing its symbol under the mouse
    Tab, // a tab of the mode bar, symbol above its caption
    Check, // check box indicator
    Radio, // radio button indicator
    Tile, // a symbol on a rounded coloured square
    Badge, // a symbol on a coloured circle
    AppTile, // an app: a coloured rounded square with a letter
    RowCheck, // a category symbol with a check badge (row check boxes)
    Picture, // a placeholder or a larger illustration
    Bubble, // a chat bubble picture: received (Normal) or sent (Selected)
    Background, // a flat surface stretched behind a widget
    Bar, // progress bar track or chunk
    Animation, // a GIF
    AppIcon // the program's icon for the desktop's menus, one file per size
};

enum class State {
    Normal,
    Hover,
    Pressed,
    Selected,
    Disabled,
    NoData,
    Checked,
    CheckedHover,
    Partial,
    PartialHover,
    UncheckedHover,
    Outline, // light face with a coloured border
    OutlineHover // outline face under the mouse
};

// Symbols drawn by GlyphPainter; pictures and animations reuse them.
enum class Glyph {
    None,
    Trash,
    Phone,
    Photo,
    Message,
    Contact,
    Clock,
    Note,
    Calendar,
    Globe,
    Bookmark,
    Mic,
    Check,
    Cross,
    Minus,
    Exclaim,
    Info,
    Question,
    Gear,
    Envelope,
    ArrowLeft,
    ArrowRight,
    ArrowDown,
    ArrowUp,
    ChevronDown,
    Search,
    Play,
    Folder,
    Document,
    Music,
    Video,
    Shield,
    Broom,
    Apps,
    Download,
    Pin,
    Card,
    Gift,
    Handset,
    Camera,
    Transfer,
    Lock,
    Puzzle,
    Compress,
    Export,
    Bug,
    Images,
    Sparkle,
    Pie,
    BrokenImage,
    Stop,
    Logo,
    Cable,
    Warning,
    // Pictures and animation scenes
    SceneReplug,
    SceneUsbPort,
    SceneITunes,
    SceneFindIphone,
    SceneScreenUnlocked,
    SceneCompressBg,
    SceneExportBg,
    SceneDeviceCard,
    SceneNoData,
    SceneSpinner,
    SceneBar,
    SceneConnect,
    SceneNotConnect,
    SceneScan,
    SceneErase,
    SceneFill,
    SceneMove,
    SceneSuccess,
    SceneDeviceResult
};

// The scale of the second form of every image of the resource set: screens
// that draw at a device-pixel ratio of 2 show "name@2x.png", drawn by the
// same code at twice the size, instead of an enlarged "name.png".
constexpr int kHiDpiScale = 2;

// One generated picture. `glyph` is the symbol, or the scene of a picture
// or animation, which then shows `symbol`; `text` is drawn where the kind
// has room for it (app letters, document labels, bubble captions). For
// animations `frames` is the frame count and `playOnce` leaves the loop
// extension out. The images of the resource set are drawn at each of
// `scales()`; an application icon is one file of the desktop's icon theme
// (its name is its path under the output folder) at its one size.
struct ImageEntry {
    const char* name;
    int width;
    int height;
    Kind kind;
    State state;
    Glyph glyph;
    QRgb color;
    const char* text;
    Glyph symbol;
    int frames;
    bool playOnce;

    // "name.png" at scale 1, "name@2x.png" at scale 2.
    QString fileName(int scale = 1) const;
    QSize size(int scale = 1) const { return QSize(width, height) * scale; }
    QColor colour() const { return QColor::fromRgba(color); }
    bool isAnimation() const { return kind == Kind::Animation; }
    bool inResourceSet() const { return kind != Kind::AppIcon; }
    std::vector<int> scales() const;
};

class ImageTable {
public:
    // Every image of the resource set and every application icon, in
    // file-name order.
    static const std::vector<ImageEntry>& entries();
    static const ImageEntry* find(const QString& fileName);
};

} // namespace imagegen
