/*
 * Holds the fixed list of images to draw and the rules for naming and finding them. Small helpers
 * turn each row into an ImageEntry, buildTable() gathers the rows and sorts them by name, and
 * ImageTable::entries() keeps that one sorted vector for the rest of the run. ImageTable::find()
 * searches the same vector and hands out pointers into it, so nothing is copied and nothing may
 * change after the first use. For an entry in hand, scales() gives the sizes it is wanted at and
 * fileName() gives the file name for each of them.
 */
#include "ImageTable.h"

#include <algorithm>
#include <cstring>

namespace imagegen {

namespace {

// The palette of the whole set.
constexpr QRgb Blue = 0xff2990ff;
// A QRgb is laid out as 0xAARRGGBB, so the leading ff makes each palette colour opaque. Two rows,
// mask_play.png and photo_video.png, pass 0x8c1e2832 directly instead: alpha 0x8c is 140 of 255,
// about 55 percent, so what lies under them can show through. Orange goes with the Photo glyph
// wherever that glyph is used, from the round button to the scanning animation.
constexpr QRgb Orange = 0xfff7961f;
// Goes with every use of the Check glyph, in the small badges as well as in the success pictures
// and animation, so changing it shifts the success colour everywhere at once. It also colours the
// apps button, the quick-scan apps row and several lettered app tiles.
constexpr QRgb Green = 0xff2dbe6c;
// Goes with every use of the Cross glyph: the close dots, the failed badge and the failed device
// pictures. The same value also serves the crash log rows, the PDF pictures and the red packet
// bubbles, so a change made for the failure signs reaches those too.
constexpr QRgb Red = 0xfff0554a;
// The resting colour of the tools, feedback and search icons, whose hover and pressing rows pass
// Blue instead. For these three the table itself switches the colour, while the round home buttons
// keep one colour and differ by state alone. A new icon of the first sort therefore needs Grey in
// its normal row and Blue in the other two.
constexpr QRgb Grey = 0xff8a94a0;
constexpr QRgb Purple = 0xff8e6cef;
// Shared by the temp files button and its quick-scan row, which must be changed together to keep
// matching. Clock appears in other colours elsewhere: Grey in erase_pending.png and Blue in
// last_use.png.
constexpr QRgb Teal = 0xff19aebf;
// Used only with the Music glyph, and that glyph has no other colour in the table.
constexpr QRgb Pink = 0xffe8609a;
constexpr QRgb Amber = 0xfff2b01e;
// Used by just two rows, app_default.png and device_mini.png.
constexpr QRgb Slate = 0xff5a6b7d;
// The private data page icon uses this colour while the tab for the same page is Blue, as are all
// the mode tabs. A page icon and its tab are therefore separate choices, and changing one leaves
// the other as it is.
constexpr QRgb Indigo = 0xff5b6cf0;
constexpr QRgb Coral = 0xffff6f5b;
// Shared by the call history tile and by the app tiles lettered K and Wc. Those two apps stand in
// the same lists in the same colour, so the letters are what tells them apart and must stay
// different.
constexpr QRgb Lime = 0xff6fb83a;
constexpr QRgb Sky = 0xff36a9e1;
constexpr QRgb Rose = 0xffd9506b;
constexpr QRgb Ochre = 0xffd9982b;
// Used only by the three tiles lettered M. As with the other fragment apps, the normal, mini and
// no_data rows repeat one colour and one text; the missing data is expressed by S::NoData, not by
// a greyer colour in the row.
constexpr QRgb Royal = 0xff4f7cf7;

using K = Kind;
using S = State;
using G = Glyph;

// Makes the entry for a still image. The sizes are those at scale 1; a 90 by 30 button rendered at
// scale 2 has 180 by 60 pixels but is still drawn in 90 by 30 coordinates. The two defaults come
// last, so a row that needs a symbol must spell out an empty text first, as
// data_deletion_success.png does with "" before G::Check. Names are passed as string literals
// throughout the table, so the characters outlive every entry; a pointer into a temporary string
// would not.
ImageEntry img(const char* name, int w, int h, Kind kind, State state, Glyph glyph, QRgb color,
    const char* text = "", Glyph symbol = Glyph::None)
{
    // The values are matched to the members of ImageEntry by position, so a change in the order of
    // its members must be repeated here and in anim(). The closing 0 and false are the frame count
    // and the play-once flag, which have no use for a still. State often carries the whole
    // difference between rows: sent and received document bubbles share size, glyph, colour and
    // text, and differ only in S::Selected against S::Normal.
    return ImageEntry { name, w, h, kind, state, glyph, color, text, symbol, 0, false };
}

// Makes the entry for an animation, with the kind fixed to Animation, the state to Normal and the
// text left empty. The scene takes the place that the glyph has in a still, and the object shown
// within the scene goes into the symbol. For files_scanning.gif that gives SceneScan as glyph,
// Folder as symbol and 24 frames. Scenes without an object, such as the bars and the spinner,
// leave the symbol at None.
ImageEntry anim(const char* name, int w, int h, Glyph scene, QRgb color, int frames,
    Glyph symbol = Glyph::None, bool playOnce = false)
{
    // The flag goes last, after the frame count. Only succeed_icon.gif sets it, with 20 frames;
    // the other animations keep the default false. To set it, a row must also name its symbol,
    // because that parameter comes before it.
    return ImageEntry { name, w, h, K::Animation, S::Normal, scene, color, "", symbol, frames,
        playOnce };
}

// The program's icon at one size of the desktop's icon theme, drawn where
// the theme's folders expect it.
ImageEntry appIcon(const char* path, int side)
{
    // One side length serves as both width and height. The size also stands in the folder part of
    // the path, and nothing compares the two, so they must be kept equal by hand: the row whose
    // path contains 48x48 has to pass 48. The whole path becomes the entry's name, folders
    // included, and that is the form find() expects.
    return img(path, side, side, K::AppIcon, S::Normal, G::Logo, Blue);
}

// Fills a vector with all rows and returns it sorted by name. It does the full work on each call,
// so it is meant to be reached through ImageTable::entries(), which calls it once. A new image is
// one more row here; its name must be unique, since find() can return only one entry for a name,
// and must end in an extension, since fileName() puts the scale suffix in front of the last dot.
std::vector<ImageEntry> buildTable()
{
    // The sections are for the reader only, because the sort below discards their order. File
    // names do not always say which state is drawn, so go by the state in the row. The checkState
    // numbers run 1 Normal, 2 CheckedHover, 3 Partial, 4 UncheckedHover, 5 Checked, 6
    // PartialHover. The pressing pictures of the radio button and of the junk-clean rows are
    // CheckedHover, not Pressed. Some buttons rest in Outline instead of Normal, for example
    // back_button_normal.png, while their hover and pressing rows use the same states as the
    // filled ones.
    std::vector<ImageEntry> t = {
        // Text buttons: filled faces, outline faces for secondary actions.
        img("common_button_normal.png", 90, 30, K::Button, S::Normal, G::None, Blue),
        img("common_button_hover.png", 90, 30, K::Button, S::Hover, G::None, Blue),
        img("common_button_pressing.png", 90, 30, K::Button, S::Pressed, G::None, Blue),
        img("common_button_disable.png", 90, 30, K::Button, S::Disabled, G::None, Blue),
        img("common1_button_normal.png", 90, 30, K::Button, S::Normal, G::None, Blue),
        img("common2_button_normal.png", 90, 30, K::Button, S::Outline, G::None, Blue),
        img("back_button_normal.png", 110, 30, K::Button, S::Outline, G::None, Blue),
        img("back_button_hover.png", 110, 30, K::Button, S::Hover, G::None, Blue),
        img("back_button_pressing.png", 110, 30, K::Button, S::Pressed, G::None, Blue),
        img("back_button_disable.png", 110, 30, K::Button, S::Disabled, G::None, Blue),
        img("button110_1_normal.png", 110, 30, K::Button, S::Outline, G::None, Blue),
        img("button110_2_normal.png", 110, 30, K::Button, S::Normal, G::None, Blue),
        img("button110_hover.png", 110, 30, K::Button, S::Hover, G::None, Blue),
        img("button110_pressing.png", 110, 30, K::Button, S::Pressed, G::None, Blue),
        img("button110_disable.png", 110, 30, K::Button, S::Disabled, G::None, Blue),
        img("button140_normal.png", 140, 30, K::Button, S::Normal, G::None, Blue),
        img("button140_hover.png", 140, 30, K::Button, S::Hover, G::None, Blue),
        img("button140_pressing.png", 140, 30, K::Button, S::Pressed, G::None, Blue),
        img("button140_disable.png", 140, 30, K::Button, S::Disabled, G::None, Blue),
        img("compress_button160_normal.png", 160, 30, K::Button, S::Normal, G::None, Blue),
        img("compress_button160_hover.png", 160, 30, K::Button, S::Hover, G::None, Blue),
        img("compress_button160_pressing.png", 160, 30, K::Button, S::Pressed, G::None, Blue),
        img("compress_button160_disable.png", 160, 30, K::Button, S::Disabled, G::None, Blue),
        img("big_button160_normal.png", 160, 50, K::Button, S::Normal, G::None, Blue),
        img("big_button160_hover.png", 160, 50, K::Button, S::Hover, G::None, Blue),
        img("big_button160_pressing.png", 160, 50, K::Button, S::Pressed, G::None, Blue),
        img("stop_button_normal.png", 60, 24, K::Button, S::Normal, G::None, Coral),
        img("stop_button_hover.png", 60, 24, K::Button, S::Hover, G::None, Coral),
        img("stop_button_pressing.png", 60, 24, K::Button, S::Pressed, G::None, Coral),

        // Window buttons: dots of the title bars, symbols of the tool buttons.
        img("close_icon_normal.png", 12, 12, K::Dot, S::Normal, G::Cross, Red),
        img("close_icon_hover.png", 12, 12, K::Dot, S::Hover, G::Cross, Red),
        img("close_icon_pressing.png", 12, 12, K::Dot, S::Pressed, G::Cross, Red),
        img("mini_icon_normal.png", 12, 12, K::Dot, S::Normal, G::Minus, Amber),
        img("mini_icon_hover.png", 12, 12, K::Dot, S::Hover, G::Minus, Amber),
        img("mini_icon_pressing.png", 12, 12, K::Dot, S::Pressed, G::Minus, Amber),
        img("all_disable.png", 12, 12, K::Dot, S::Disabled, G::None, Grey),
        img("tools_icon_normal.png", 24, 24, K::IconButton, S::Normal, G::Gear, Grey),
        img("tools_icon_hover.png", 24, 24, K::IconButton, S::Hover, G::Gear, Blue),
        img("tools_icon_pressing.png", 24, 24, K::IconButton, S::Pressed, G::Gear, Blue),
        img("feedback_icon_normal.png", 24, 24, K::IconButton, S::Normal, G::Envelope, Grey),
        img("feedback_icon_hover.png", 24, 24, K::IconButton, S::Hover, G::Envelope, Blue),
        img("feedback_icon_pressing.png", 24, 24, K::IconButton, S::Pressed, G::Envelope, Blue),
        img("back_normal.png", 40, 40, K::IconButton, S::Outline, G::ArrowLeft, Blue),
        img("back_hover.png", 40, 40, K::IconButton, S::Hover, G::ArrowLeft, Blue),
        img("back_pressing.png", 40, 40, K::IconButton, S::Pressed, G::ArrowLeft, Blue),
        img("search_button_normal.png", 50, 24, K::IconButton, S::Normal, G::Search, Grey),
        img("search_button_hover.png", 50, 24, K::IconButton, S::Hover, G::Search, Blue),
        img("search_button_pressing.png", 50, 24, K::IconButton, S::Pressed, G::Search, Blue),
        img("Decode_hover.png", 20, 20, K::IconButton, S::Hover, G::ArrowRight, Blue),

        // One-click home tiles (round buttons above their captions).
        img("junk_files_button_normal.png", 50, 50, K::IconButton, S::Outline, G::Broom, Blue),
        img("junk_files_button_hover.png", 50, 50, K::IconButton, S::Hover, G::Broom, Blue),
        img("junk_files_button_pressing.png", 50, 50, K::IconButton, S::Pressed, G::Broom, Blue),
        img("temp_files_button_normal.png", 50, 50, K::IconButton, S::Outline, G::Clock, Teal),
        img("temp_files_button_hover.png", 50, 50, K::IconButton, S::Hover, G::Clock, Teal),
        img("temp_files_button_pressing.png", 50, 50, K::IconButton, S::Pressed, G::Clock, Teal),
        img("photos_button_normal.png", 50, 50, K::IconButton, S::Outline, G::Photo, Orange),
        img("photos_button_hover.png", 50, 50, K::IconButton, S::Hover, G::Photo, Orange),
        img("photos_button_pressing.png", 50, 50, K::IconButton, S::Pressed, G::Photo, Orange),
        img("large_files_button_normal.png", 50, 50, K::IconButton, S::Outline, G::Folder, Purple),
        img("large_files_button_hover.png", 50, 50, K::IconButton, S::Hover, G::Folder, Purple),
        img("large_files_button_pressing.png", 50, 50, K::IconButton, S::Pressed, G::Folder,
            Purple),
        img("apps_button_normal.png", 50, 50, K::IconButton, S::Outline, G::Apps, Green),
        img("apps_button_hover.png", 50, 50, K::IconButton, S::Hover, G::Apps, Green),
        img("apps_button_pressing.png", 50, 50, K::IconButton, S::Pressed, G::Apps, Green),

        // Mode tabs: symbol in the upper part, the caption is drawn below it.
        img("tab_one_click_normal.png", 134, 115, K::Tab, S::Normal, G::Sparkle, Blue),
        img("tab_one_click_selected.png", 134, 115, K::Tab, S::Selected, G::Sparkle, Blue),
        img("tab_erase_all_data_normal.png", 134, 115, K::Tab, S::Normal, G::Phone, Blue),
        img("tab_erase_all_data_selected.png", 134, 115, K::Tab, S::Selected, G::Phone, Blue),
        img("tab_erase_deleted_files_normal.png", 134, 115, K::Tab, S::Normal, G::Trash, Blue),
        img("tab_erase_deleted_files_selected.png", 134, 115, K::Tab, S::Selected, G::Trash, Blue),
        img("tab_erase_private_data_normal.png", 134, 115, K::Tab, S::Normal, G::Shield, Blue),
        img("tab_erase_private_data_selected.png", 134, 115, K::Tab, S::Selected, G::Shield, Blue),
        img("tab_erase_fragements_normal.png", 134, 115, K::Tab, S::Normal, G::Puzzle, Blue),
        img("tab_erase_fragements_selected.png", 134, 115, K::Tab, S::Selected, G::Puzzle, Blue),

        // Check box indicators.
        img("checkState1.png", 12, 12, K::Check, S::Normal, G::None, Blue),
        img("checkState4.png", 12, 12, K::Check, S::UncheckedHover, G::None, Blue),
        img("checkState3.png", 12, 12, K::Check, S::Partial, G::None, Blue),
        img("checkState6.png", 12, 12, K::Check, S::PartialHover, G::None, Blue),
        img("checkState5.png", 12, 12, K::Check, S::Checked, G::None, Blue),
        img("checkState2.png", 12, 12, K::Check, S::CheckedHover, G::None, Blue),
        img("checkbox2_normal.png", 12, 12, K::Check, S::Normal, G::None, Blue),
        img("checkbox2_hover.png", 12, 12, K::Check, S::UncheckedHover, G::None, Blue),
        img("checkbox2_selected.png", 12, 12, K::Check, S::Checked, G::None, Blue),
        img("checkbox2_selected_hover.png", 12, 12, K::Check, S::CheckedHover, G::None, Blue),
        img("checkbox2_half_selected.png", 12, 12, K::Check, S::Partial, G::None, Blue),
        img("checkbox2_half_selected_hover.png", 12, 12, K::Check, S::PartialHover, G::None, Blue),
        img("checkbox1_normal.png", 20, 20, K::Check, S::Normal, G::None, Blue),
        img("checkbox1_hover.png", 20, 20, K::Check, S::UncheckedHover, G::None, Blue),
        img("checkbox1_selected.png", 20, 20, K::Check, S::Checked, G::None, Blue),
        img("checkbox1_selected_hover.png", 20, 20, K::Check, S::CheckedHover, G::None, Blue),
        img("checkbox1_half_selected.png", 20, 20, K::Check, S::Partial, G::None, Blue),
        img("checkbox1_half_selected_hover.png", 20, 20, K::Check, S::PartialHover, G::None, Blue),
        img("checkbox1_disable.png", 20, 20, K::Check, S::Disabled, G::None, Blue),
        img("radio_normal.png", 16, 16, K::Radio, S::Normal, G::None, Blue),
        img("radio_hover.png", 16, 16, K::Radio, S::UncheckedHover, G::None, Blue),
        img("radio_selected.png", 16, 16, K::Radio, S::Checked, G::None, Blue),
        img("radio_pressing.png", 16, 16, K::Radio, S::CheckedHover, G::None, Blue),

        // Junk-clean rows: category symbol with its check badge.
        img("crash_logs_normal.png", 46, 34, K::RowCheck, S::Normal, G::Bug, Red),
        img("crash_logs_hover.png", 46, 34, K::RowCheck, S::UncheckedHover, G::Bug, Red),
        img("crash_logs_selected.png", 46, 34, K::RowCheck, S::Checked, G::Bug, Red),
        img("crash_logs_pressing.png", 46, 34, K::RowCheck, S::CheckedHover, G::Bug, Red),
        img("crash_logs_no_item.png", 46, 34, K::RowCheck, S::NoData, G::Bug, Red),
        img("photo_caches_normal.png", 46, 34, K::RowCheck, S::Normal, G::Photo, Orange),
        img("photo_caches_hover.png", 46, 34, K::RowCheck, S::UncheckedHover, G::Photo, Orange),
        img("photo_caches_selected.png", 46, 34, K::RowCheck, S::Checked, G::Photo, Orange),
        img("photo_caches_pressing.png", 46, 34, K::RowCheck, S::CheckedHover, G::Photo, Orange),
        img("photo_caches_no_item.png", 46, 34, K::RowCheck, S::NoData, G::Photo, Orange),
        img("download_normal.png", 46, 34, K::RowCheck, S::Normal, G::Download, Teal),
        img("download_hover.png", 46, 34, K::RowCheck, S::UncheckedHover, G::Download, Teal),
        img("download_selected.png", 46, 34, K::RowCheck, S::Checked, G::Download, Teal),
        img("download_pressing.png", 46, 34, K::RowCheck, S::CheckedHover, G::Download, Teal),
        img("download_no_item.png", 46, 34, K::RowCheck, S::NoData, G::Download, Teal),
        img("storage_files_normal.png", 46, 34, K::RowCheck, S::Normal, G::Folder, Purple),
        img("storage_files_hover.png", 46, 34, K::RowCheck, S::UncheckedHover, G::Folder, Purple),
        img("storage_files_selected.png", 46, 34, K::RowCheck, S::Checked, G::Folder, Purple),
        img("storage_files_pressing.png", 46, 34, K::RowCheck, S::CheckedHover, G::Folder, Purple),
        img("storage_files_no_item.png", 46, 34, K::RowCheck, S::NoData, G::Folder, Purple),
        img("itunes_caches_normal.png", 46, 34, K::RowCheck, S::Normal, G::Music, Pink),
        img("itunes_caches_hover.png", 46, 34, K::RowCheck, S::UncheckedHover, G::Music, Pink),
        img("itunes_caches_selected.png", 46, 34, K::RowCheck, S::Checked, G::Music, Pink),
        img("itunes_caches_pressing.png", 46, 34, K::RowCheck, S::CheckedHover, G::Music, Pink),
        img("itunes_caches_no_item.png", 46, 34, K::RowCheck, S::NoData, G::Music, Pink),

        // Categories of the scan tree, with and without records.
        img("erase_scan_message.png", 23, 23, K::Tile, S::Normal, G::Message, Green),
        img("erase_scan_message_no_data.png", 23, 23, K::Tile, S::NoData, G::Message, Green),
        img("erase_scan_contact.png", 23, 23, K::Tile, S::Normal, G::Contact, Ochre),
        img("erase_scan_contact_no_data.png", 23, 23, K::Tile, S::NoData, G::Contact, Ochre),
        img("erase_scan_calendar.png", 23, 23, K::Tile, S::Normal, G::Calendar, Red),
        img("erase_scan_calendar_no_data.png", 23, 23, K::Tile, S::NoData, G::Calendar, Red),
        img("erase_scan_call_history.png", 23, 23, K::Tile, S::Normal, G::Handset, Lime),
        img("erase_scan_call_history_no_data.png", 23, 23, K::Tile, S::NoData, G::Handset, Lime),
        img("erase_scan_note.png", 23, 23, K::Tile, S::Normal, G::Note, Amber),
        img("erase_scan_note_no_data.png", 23, 23, K::Tile, S::NoData, G::Note, Amber),
        img("erase_scan_safari.png", 23, 23, K::Tile, S::Normal, G::Globe, Sky),
        img("erase_scan_safari_no_data.png", 23, 23, K::Tile, S::NoData, G::Globe, Sky),
        img("erase_scan_bookmark.png", 23, 23, K::Tile, S::Normal, G::Bookmark, Indigo),
        img("erase_scan_bookmark_no_data.png", 23, 23, K::Tile, S::NoData, G::Bookmark, Indigo),
        img("erase_scan_photo.png", 23, 23, K::Tile, S::Normal, G::Photo, Orange),
        img("erase_scan_photo_no_data.png", 23, 23, K::Tile, S::NoData, G::Photo, Orange),
        img("erase_scan_voice.png", 23, 23, K::Tile, S::Normal, G::Mic, Rose),
        img("erase_scan_voice_no_data.png", 23, 23, K::Tile, S::NoData, G::Mic, Rose),
        img("erase_scan_kik.png", 23, 23, K::AppTile, S::Normal, G::None, Lime, "K"),
        img("erase_scan_kik_no_data.png", 23, 23, K::AppTile, S::NoData, G::None, Lime, "K"),
        img("erase_scan_viber.png", 23, 23, K::AppTile, S::Normal, G::None, Purple, "V"),
        img("erase_scan_viber_no_data.png", 23, 23, K::AppTile, S::NoData, G::None, Purple, "V"),
        img("erase_scan_line.png", 23, 23, K::AppTile, S::Normal, G::None, Green, "L"),
        img("erase_scan_line_no_data.png", 23, 23, K::AppTile, S::NoData, G::None, Green, "L"),
        img("erase_scan_whatsapp.png", 23, 23, K::AppTile, S::Normal, G::None, Teal, "W"),
        img("erase_scan_whatsapp_no_data.png", 23, 23, K::AppTile, S::NoData, G::None, Teal, "W"),
        img("erase_scan_wechat.png", 23, 23, K::AppTile, S::Normal, G::None, Lime, "Wc"),
        img("erase_scan_wechat_no_data.png", 23, 23, K::AppTile, S::NoData, G::None, Lime, "Wc"),

        // Quick-scan summary rows.
        img("quick_junk_files.png", 34, 34, K::Tile, S::Normal, G::Broom, Blue),
        img("quick_temp_files.png", 34, 34, K::Tile, S::Normal, G::Clock, Teal),
        img("quick_photos.png", 34, 34, K::Tile, S::Normal, G::Photo, Orange),
        img("quick_large_files.png", 34, 34, K::Tile, S::Normal, G::Folder, Purple),
        img("quick_apps.png", 34, 34, K::Tile, S::Normal, G::Apps, Green),

        // Big icons of the erase pages.
        img("erase_deleted_files_icon.png", 96, 96, K::Tile, S::Normal, G::Trash, Blue),
        img("erase_private_data_icon.png", 96, 96, K::Tile, S::Normal, G::Shield, Indigo),
        img("erase_fragments_icon.png", 96, 96, K::Tile, S::Normal, G::Puzzle, Teal),
        img("erase_all_data_safe_confirm_icon.png", 96, 96, K::Tile, S::Normal, G::Warning, Orange),

        // App fragments: grid cells, list icons, cells without fragments.
        img("fragments_whatsapp.png", 60, 60, K::AppTile, S::Normal, G::None, Teal, "W"),
        img("fragments_whatsapp_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Teal, "W"),
        img("fragments_whatsapp_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Teal, "W"),
        img("fragments_wechat.png", 60, 60, K::AppTile, S::Normal, G::None, Lime, "Wc"),
        img("fragments_wechat_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Lime, "Wc"),
        img("fragments_wechat_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Lime, "Wc"),
        img("fragments_snapchat.png", 60, 60, K::AppTile, S::Normal, G::None, Ochre, "S"),
        img("fragments_snapchat_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Ochre, "S"),
        img("fragments_snapchat_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Ochre, "S"),
        img("fragments_kik.png", 60, 60, K::AppTile, S::Normal, G::None, Lime, "K"),
        img("fragments_kik_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Lime, "K"),
        img("fragments_kik_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Lime, "K"),
        img("fragments_spotify.png", 60, 60, K::AppTile, S::Normal, G::None, Green, "Sp"),
        img("fragments_spotify_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Green, "Sp"),
        img("fragments_spotify_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Green, "Sp"),
        img("fragments_instagram.png", 60, 60, K::AppTile, S::Normal, G::None, Rose, "I"),
        img("fragments_instagram_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Rose, "I"),
        img("fragments_instagram_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Rose, "I"),
        img("fragments_facebook.png", 60, 60, K::AppTile, S::Normal, G::None, Indigo, "F"),
        img("fragments_facebook_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Indigo, "F"),
        img("fragments_facebook_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Indigo, "F"),
        img("fragments_twitter.png", 60, 60, K::AppTile, S::Normal, G::None, Sky, "T"),
        img("fragments_twitter_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Sky, "T"),
        img("fragments_twitter_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Sky, "T"),
        img("fragments_youtube.png", 60, 60, K::AppTile, S::Normal, G::None, Red, "Y"),
        img("fragments_youtube_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Red, "Y"),
        img("fragments_youtube_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Red, "Y"),
        img("fragments_telegram.png", 60, 60, K::AppTile, S::Normal, G::None, Blue, "Tg"),
        img("fragments_telegram_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Blue, "Tg"),
        img("fragments_telegram_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Blue, "Tg"),
        img("fragments_viber.png", 60, 60, K::AppTile, S::Normal, G::None, Purple, "V"),
        img("fragments_viber_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Purple, "V"),
        img("fragments_viber_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Purple, "V"),
        img("fragments_skype.png", 60, 60, K::AppTile, S::Normal, G::None, Teal, "Sk"),
        img("fragments_skype_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Teal, "Sk"),
        img("fragments_skype_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Teal, "Sk"),
        img("fragments_chrome.png", 60, 60, K::AppTile, S::Normal, G::None, Amber, "C"),
        img("fragments_chrome_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Amber, "C"),
        img("fragments_chrome_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Amber, "C"),
        img("fragments_line.png", 60, 60, K::AppTile, S::Normal, G::None, Green, "L"),
        img("fragments_line_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Green, "L"),
        img("fragments_line_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Green, "L"),
        img("fragments_firefox.png", 60, 60, K::AppTile, S::Normal, G::None, Orange, "Ff"),
        img("fragments_firefox_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Orange, "Ff"),
        img("fragments_firefox_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Orange, "Ff"),
        img("fragments_tango.png", 60, 60, K::AppTile, S::Normal, G::None, Coral, "Tn"),
        img("fragments_tango_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Coral, "Tn"),
        img("fragments_tango_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Coral, "Tn"),
        img("fragments_messenger.png", 60, 60, K::AppTile, S::Normal, G::None, Royal, "M"),
        img("fragments_messenger_mini.png", 20, 20, K::AppTile, S::Normal, G::None, Royal, "M"),
        img("fragments_messenger_no_data.png", 60, 60, K::AppTile, S::NoData, G::None, Royal, "M"),
        img("fragment_app.png", 20, 25, K::IconButton, S::Normal, G::Puzzle, Blue),

        // Notice icons of message boxes and note rows.
        img("tip_warning.png", 38, 38, K::Badge, S::Normal, G::Exclaim, Orange),
        img("tip_succeed.png", 38, 38, K::Badge, S::Normal, G::Check, Green),
        img("tip_mark.png", 38, 38, K::Badge, S::Normal, G::Info, Blue),
        img("tip_erase.png", 20, 18, K::IconButton, S::Normal, G::Warning, Orange),
        img("tip_mini.png", 16, 16, K::Badge, S::Normal, G::Info, Blue),
        img("question_mark.png", 16, 16, K::Badge, S::Normal, G::Question, Blue),
        img("next_process.png", 20, 20, K::Badge, S::Normal, G::ArrowRight, Blue),
        img("erase_completed.png", 16, 16, K::Badge, S::Normal, G::Check, Green),
        img("erase_pending.png", 16, 16, K::Badge, S::Normal, G::Clock, Grey),
        img("erase_failed_mark.png", 16, 16, K::Badge, S::Normal, G::Cross, Red),
        img("unloading_completed.png", 20, 20, K::Badge, S::Normal, G::Check, Green),
        img("stopped_icon.png", 120, 120, K::Badge, S::Normal, G::Stop, Orange),
        img("last_use.png", 22, 22, K::IconButton, S::Normal, G::Clock, Blue),
        img("total_space.png", 22, 22, K::IconButton, S::Normal, G::Pie, Blue),

        // Product marks.
        img("logo_kadro.png", 128, 128, K::Tile, S::Normal, G::Logo, Blue),
        img("kadro_icon_22.png", 22, 22, K::Tile, S::Normal, G::Logo, Blue),
        img("kadro_icon_62.png", 62, 62, K::Tile, S::Normal, G::Logo, Blue),
        img("kadropro_icon_22_cn.png", 22, 22, K::Tile, S::Normal, G::Logo, Blue),
        img("kadropro_icon_50_cn.png", 50, 50, K::Tile, S::Normal, G::Logo, Blue),
        appIcon("icons/hicolor/16x16/apps/kadropro.png", 16),
        appIcon("icons/hicolor/22x22/apps/kadropro.png", 22),
        appIcon("icons/hicolor/24x24/apps/kadropro.png", 24),
        appIcon("icons/hicolor/32x32/apps/kadropro.png", 32),
        appIcon("icons/hicolor/48x48/apps/kadropro.png", 48),
        appIcon("icons/hicolor/64x64/apps/kadropro.png", 64),
        appIcon("icons/hicolor/128x128/apps/kadropro.png", 128),
        appIcon("icons/hicolor/256x256/apps/kadropro.png", 256),
        appIcon("icons/hicolor/512x512/apps/kadropro.png", 512),

        // Placeholders for pictures, files, people and apps.
        img("default_photo.png", 100, 100, K::Picture, S::Normal, G::Photo, Orange),
        img("default_video.png", 100, 100, K::Picture, S::Normal, G::Video, Purple),
        img("default_audio.png", 100, 100, K::Picture, S::Normal, G::Music, Pink),
        img("default_pdf.png", 100, 100, K::Picture, S::Normal, G::Document, Red, "PDF"),
        img("default_word.png", 100, 100, K::Picture, S::Normal, G::Document, Blue, "DOC"),
        img("default_excel.png", 100, 100, K::Picture, S::Normal, G::Document, Green, "XLS"),
        img("default_ppt.png", 100, 100, K::Picture, S::Normal, G::Document, Orange, "PPT"),
        img("openimg_failed.png", 120, 160, K::Picture, S::Normal, G::BrokenImage, Grey),
        img("large_files_music_def.png", 48, 40, K::Picture, S::Normal, G::Music, Pink),
        img("large_files_video_def.png", 48, 40, K::Picture, S::Normal, G::Video, Purple),
        img("avatar_def.png", 32, 32, K::Badge, S::Normal, G::Contact, Grey),
        img("avatar_mini_def.png", 26, 26, K::Badge, S::Normal, G::Contact, Grey),
        img("app_default.png", 40, 40, K::Tile, S::Normal, G::Apps, Slate),
        img("mask_play.png", 48, 48, K::Badge, S::Normal, G::Play, 0x8c1e2832),
        img("photo_video.png", 20, 14, K::Tile, S::Normal, G::Camera, 0x8c1e2832),

        // Chat bubbles of the WeChat view: received grey, sent blue. The call,
        // transfer and document bubbles carry the message's own texts over
        // them, so their pictures leave the text's place free.
        img("wechat_receive_voice.png", 120, 40, K::Bubble, S::Normal, G::Mic, Grey, "Voice"),
        img("wechat_send_voice.png", 120, 40, K::Bubble, S::Selected, G::Mic, Blue, "Voice"),
        img("wechat_receive_voice_calls.png", 180, 40, K::Bubble, S::Normal, G::Handset, Grey),
        img("wechat_send_voice_calls.png", 180, 40, K::Bubble, S::Selected, G::Handset, Blue),
        img("wechat_receive_video_chat.png", 180, 40, K::Bubble, S::Normal, G::Camera, Grey),
        img("wechat_send_video_chat.png", 180, 40, K::Bubble, S::Selected, G::Camera, Blue),
        img("wechat_receive_business_card.png", 160, 70, K::Bubble, S::Normal, G::Card, Grey,
            "Card"),
        img("wechat_send_business_card.png", 160, 70, K::Bubble, S::Selected, G::Card, Blue,
            "Card"),
        img("wechat_receive_location.png", 160, 100, K::Bubble, S::Normal, G::Pin, Grey,
            "Location"),
        img("wechat_send_location.png", 160, 100, K::Bubble, S::Selected, G::Pin, Blue, "Location"),
        img("wechat_receive_redbag.png", 180, 64, K::Bubble, S::Normal, G::Gift, Red, "Red packet"),
        img("wechat_send_redbag.png", 180, 64, K::Bubble, S::Selected, G::Gift, Red, "Red packet"),
        img("TransferOtherSend.png", 220, 66, K::Bubble, S::Normal, G::Transfer, Orange),
        img("TransferSelfSend.png", 220, 66, K::Bubble, S::Selected, G::Transfer, Orange),
        img("wechat_receive_pdf.png", 285, 66, K::Bubble, S::Normal, G::Document, Red, "PDF"),
        img("wechat_send_pdf.png", 285, 66, K::Bubble, S::Selected, G::Document, Red, "PDF"),
        img("wechat_receive_word.png", 285, 66, K::Bubble, S::Normal, G::Document, Blue, "DOC"),
        img("wechat_send_word.png", 285, 66, K::Bubble, S::Selected, G::Document, Blue, "DOC"),
        img("wechat_receive_ppt.png", 285, 66, K::Bubble, S::Normal, G::Document, Orange, "PPT"),
        img("wechat_send_ppt.png", 285, 66, K::Bubble, S::Selected, G::Document, Orange, "PPT"),
        img("wechat_receive_excel.png", 285, 66, K::Bubble, S::Normal, G::Document, Green, "XLS"),
        img("wechat_send_excel.png", 285, 66, K::Bubble, S::Selected, G::Document, Green, "XLS"),

        // Illustrations.
        img("method1.png", 210, 300, K::Picture, S::Normal, G::SceneReplug, Blue, "1"),
        img("method2.png", 210, 300, K::Picture, S::Normal, G::SceneUsbPort, Blue, "2"),
        img("method3.png", 210, 300, K::Picture, S::Normal, G::SceneITunes, Blue, "3"),
        img("all_find_iphone.png", 120, 160, K::Picture, S::Normal, G::SceneFindIphone, Green),
        img("all_screen_unlocked.png", 120, 160, K::Picture, S::Normal, G::SceneScreenUnlocked,
            Blue),
        img("device_mini.png", 21, 42, K::Picture, S::Normal, G::Phone, Slate),
        img("device_space_default.png", 174, 349, K::Background, S::Normal, G::SceneDeviceCard,
            Blue),
        img("img_compression_bg.png", 345, 217, K::Picture, S::Normal, G::SceneCompressBg, Orange),
        img("img_export.png", 325, 189, K::Picture, S::Normal, G::SceneExportBg, Blue),
        img("erase_scanning_no_data.png", 240, 200, K::Picture, S::Normal, G::SceneNoData, Grey),
        img("data_deletion_success.png", 81, 136, K::Picture, S::Normal, G::SceneDeviceResult,
            Green, "", G::Check),
        img("data_deletion_failed.png", 81, 136, K::Picture, S::Normal, G::SceneDeviceResult, Red,
            "", G::Cross),
        img("data_erasure_failed.png", 81, 136, K::Picture, S::Normal, G::SceneDeviceResult, Red,
            "", G::Cross),
        img("eraseDataSuccess.png", 81, 136, K::Picture, S::Normal, G::SceneDeviceResult, Green, "",
            G::Check),
        img("eraseFillDataFailed.png", 81, 136, K::Picture, S::Normal, G::SceneDeviceResult, Red,
            "", G::Cross),

        // Surfaces and bars.
        img("title_bg.png", 400, 35, K::Background, S::Normal, G::None, Grey),
        img("title_bg_white.png", 1013, 40, K::Background, S::Normal, G::None, Grey),
        img("label_size.png", 76, 20, K::Background, S::Selected, G::None, Orange),
        img("label_size_no_item.png", 76, 20, K::Background, S::Disabled, G::None, Grey),
        img("treeitem.png", 20, 20, K::Background, S::Hover, G::None, Blue),
        img("xlr.png", 10, 10, K::IconButton, S::Normal, G::ChevronDown, Grey),
        img("eraseFillProcess_124_6.png", 124, 6, K::Bar, S::Normal, G::None, Grey),
        img("eraseFillProcess_15_4.png", 15, 4, K::Bar, S::Selected, G::None, Blue),

        // Animations.
        anim("cache_clean_processBar.gif", 520, 6, G::SceneBar, Blue, 24),
        anim("cacheCleanProcess_500_8.gif", 500, 8, G::SceneBar, Blue, 24),
        anim("cache_clean_process_540x6.gif", 540, 6, G::SceneBar, Blue, 24),
        anim("unloading_white.gif", 20, 20, G::SceneSpinner, Blue, 12),
        anim("device_connect.gif", 150, 364, G::SceneConnect, Blue, 24),
        anim("device_not_connect.gif", 150, 364, G::SceneNotConnect, Grey, 24),
        anim("erase_analyzing.gif", 167, 335, G::SceneScan, Blue, 24, G::Phone),
        anim("erase_process.gif", 174, 349, G::SceneErase, Blue, 24, G::Phone),
        anim("fill_process_gif.gif", 149, 301, G::SceneFill, Blue, 24, G::Phone),
        anim("erase_scanning_data.gif", 240, 200, G::SceneScan, Blue, 24, G::Document),
        anim("files_scanning.gif", 280, 180, G::SceneScan, Blue, 24, G::Folder),
        anim("photos_scanning.gif", 280, 180, G::SceneScan, Orange, 24, G::Photo),
        anim("apps_uninstall_sanning.gif", 280, 180, G::SceneScan, Green, 24, G::Apps),
        anim("cache_clean_process.gif", 280, 180, G::SceneMove, Blue, 24, G::Broom),
        anim("photos_exporting.gif", 280, 180, G::SceneMove, Orange, 24, G::Export),
        anim("photos_compressed.gif", 280, 180, G::SceneMove, Orange, 24, G::Compress),
        anim("photos_deleting.gif", 280, 180, G::SceneMove, Red, 24, G::Trash),
        anim("large_files_exporting.gif", 280, 180, G::SceneMove, Purple, 24, G::Export),
        anim("succeed_icon.gif", 120, 120, G::SceneSuccess, Green, 20, G::Check, true),
    };
    // Compares the names byte by byte, so capitals come before the underscore and small letters,
    // and digits before both. Decode_hover.png and the two Transfer pictures therefore lead the
    // list, checkState1.png precedes checkbox1_normal.png, and common1_button_normal.png precedes
    // common_button_normal.png. The test must stay a strict "less than": with "<=" two equal names
    // would each count as smaller than the other, which std::sort does not allow. Equal names
    // would end up in no particular order, as this sort is not stable.
    std::sort(t.begin(), t.end(),
        [](const ImageEntry& a, const ImageEntry& b) { return std::strcmp(a.name, b.name) < 0; });
    // Returning the local by its plain name lets the vector be moved or built in place, so the
    // entries are not copied again on the way out.
    return t;
}

} // namespace

QString ImageEntry::fileName(int scale) const
{
    // Works on a fresh string, so the insertion below leaves the entry as it was. The name is read
    // as Latin-1, one character per byte, which matches the comparison in ImageTable::find(); a
    // name with other characters would need both places changed together.
    QString result = QString::fromLatin1(name);
    // Searching from the end finds the dot of the extension even if the name holds earlier dots. A
    // name without a dot would give position -1, which is no place to insert at, hence the need
    // for an extension in every row. Only the %1 is replaced by the number; the x after it is kept
    // as a letter.
    if (scale != 1)
        result.insert(result.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
    // At scale 1 this is exactly the table name, so passing it to ImageTable::find() leads back to
    // the entry.
    return result;
}

// Lists the scales at which this image is wanted, smallest set first: every entry has scale 1, and
// members of the resource set get kHiDpiScale as well. Each value can be passed on as the scale of
// fileName() and of the ImagePainter functions, and the same value must go to both, or the suffix
// in the name would not fit the pixels in the file.
std::vector<int> ImageEntry::scales() const
{
    // Membership decides whether there is a second, larger file, so a change to inResourceSet()
    // also changes how many files an entry stands for.
    if (inResourceSet())
        return { 1, kHiDpiScale };
    // Outside the resource set there is only the plain file and no suffixed name. The result is
    // never empty, so a loop over it runs at least once.
    return { 1 };
}

// Gives access to the whole table, in name order. The vector is built on the first call and shared
// by all later ones, and it is const, so callers can read it but not add or reorder rows.
// References and pointers into it hold until the static objects are destroyed at program exit.
const std::vector<ImageEntry>& ImageTable::entries()
{
    // Being local to the function, the table is filled when first asked for, and the language
    // guarantees a single initialisation even if several threads arrive at once. As a variable at
    // namespace level it could be read by the start-up code of another source file before it was
    // filled.
    static const std::vector<ImageEntry> table = buildTable();
    // Returns a reference to the static object, not a copy; find() depends on this, because its
    // result points into this very vector.
    return table;
}

const ImageEntry* ImageTable::find(const QString& fileName)
{
    // Goes through the entries one after another and does not rely on the sort order, so a change
    // of the sort would not break the lookup. The loop variable has to be a reference: with a
    // copy, the address returned below would point to an object that is gone when the function
    // ends.
    for (const ImageEntry& entry : entries()) {
        // QLatin1String only wraps the characters of the name, so no QString is created for each
        // of the entries passed over.
        if (fileName == QLatin1String(entry.name))
            return &entry;
    }
    // Reached for an unknown name and also for an empty one, since no row has an empty name.
    // Callers have to test the result before using it.
    return nullptr;
}

} // namespace imagegen
