// Alignment previews: pack pictures composed at their design points, as the scenes place them,
// so a person can check that face layers, hair and garments line up (vx_assetgen --preview DIR).
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/WardrobeCategory.h"
#include "Pack.h"

namespace fs = std::filesystem;

namespace gen {

namespace {

// A 768 x 1024 canvas in design coordinates, where y grows upwards. Pictures are composited in the
// order of the place calls, so a later call covers an earlier one, and save writes what has been
// drawn so far. It owns its two cairo handles and releases them in the destructor, so use it in
// place and do not copy it.
class Board {
  public:
    Board(const Settings& s) : dir_(s.outDir) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
        cr_ = cairo_create(surface_);
    }
    ~Board() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // Centred on design point (x, y), scaled (sx, sy).
    void place(const std::string& file, double x, double y, double sx = 1, double sy = 1, double alpha = 1) {
        // Cairo never returns null here. A missing or broken file gives a surface in an error
        // state, which still has to be destroyed; the picture is then skipped with a message and
        // the rest of the board goes on.
        cairo_surface_t* img = cairo_image_surface_create_from_png((fs::path(dir_) / file).c_str());
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "preview: cannot read %s\n", file.c_str());
            cairo_surface_destroy(img);
            return;
        }
        double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_save(cr_);
        // Cairo's y runs downwards, so the design point is flipped: y 820 lands 204 pixels from
        // the top.
        cairo_translate(cr_, x, 1024 - y);
        cairo_scale(cr_, sx, sy);
        // Offsetting by half the size puts the picture's middle on the origin, so the scale above
        // grows or shrinks it about its design point.
        cairo_set_source_surface(cr_, img, -w / 2, -h / 2);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
        cairo_surface_destroy(img);
    }
    // Fills the board with one flat pale tone; the colour argument has no effect.
    void jpgBackground(const std::string& color) {
        (void)color;
        cairo_set_source_rgb(cr_, 0.95, 0.9, 0.95);
        cairo_paint(cr_);
    }
    void save(const std::string& path) { cairo_surface_write_to_png(surface_, path.c_str()); }

  private:
    std::string dir_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Every listed picture in a grid, each scaled to fit its cell, on a grey check.
void sheet(const Settings& s, const std::vector<std::string>& files, const std::string& path) {
    const int cols = 8, cell = 96;
    // Rounds up, so a partly filled last row still gets its space: 96 files need 12 rows and 97
    // need 13.
    int rows = static_cast<int>((files.size() + cols - 1) / cols);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell, rows * cell);
    cairo_t* cr = cairo_create(out);
    for (int y = 0; y < rows * cell; y += 12)
        for (int x = 0; x < cols * cell; x += 12) {
            cairo_set_source_rgb(cr, ((x + y) / 12) % 2 ? 0.85 : 0.75, 0.8, 0.85);
            cairo_rectangle(cr, x, y, 12, 12);
            cairo_fill(cr);
        }
    for (size_t i = 0; i < files.size(); ++i) {
        // A picture that cannot be read leaves its cell empty. Cells follow the index in the list,
        // so the others keep their places.
        cairo_surface_t* img = cairo_image_surface_create_from_png((fs::path(s.outDir) / files[i]).c_str());
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // Leaves 2 pixels free on each side of the tighter dimension. Small pictures are
            // enlarged as well: a 28 x 28 one is drawn at about 3.3 times its size.
            double k = std::min((cell - 4) / w, (cell - 4) / h);
            cairo_save(cr);
            cairo_translate(cr, (i % cols) * cell + cell / 2.0, (i / cols) * cell + cell / 2.0);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, img, -w / 2, -h / 2);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
    }
    cairo_surface_write_to_png(out, path.c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(out);
}

}  // namespace

// Reads the finished pictures from outDir, so the pack has to be written before this runs. It
// composes the salon and wardrobe boards for the four girls, then the selection and home screens,
// and ends with the contact sheets. Positions are written out here by hand, so a picture moved in
// the generator must be moved here as well.
void writePreviews(const Settings& s) {
    fs::create_directories(s.previewDir);
    auto out = [&](const std::string& n) { return (fs::path(s.previewDir) / n).string(); };
    const double pimples[9][2] = {{340, 610}, {260, 680}, {385, 730}, {450, 450}, {480, 490},
                                  {280, 380}, {300, 440}, {210, 470}, {380, 320}};
    const double foam[10][2] = {{150, 300}, {100, 450}, {110, 600}, {130, 780}, {300, 780},
                                {480, 780}, {630, 740}, {650, 600}, {600, 420}, {560, 290}};
    const char* girls[4] = {"charac-1.png", "charac-2.png", "charac-3.png", "charac-4.png"};
    for (int g = 0; g < 4; ++g) {
        Board b(s);
        b.jpgBackground("");
        b.place(girls[g], 384, 512);
        b.place("home1.png", 710, 820);  // under the face layers and the hair, as in the scene
        b.place("FACE-BLACKAG.png", 360, 540);
        b.place("FACE-DOT.png", 360, 460);
        b.place("LEFT.png", 257, 532);
        b.place("RIGHT.png", 465, 532);
        // Marks go down first and the pimples on top at the same nine points, so a mark shows only
        // where its pimple lets it through.
        for (auto& p : pimples) b.place("PIMPALS-DOT.png", p[0], p[1]);
        for (auto& p : pimples) b.place("PIMPALS.png", p[0], p[1]);
        // Girls 1 and 3 get wet hair, 2 and 4 dry hair, so both overlays are checked against two
        // heads.
        b.place(g % 2 ? "dryar-hair.png" : "wash-hair.png", 392, 462);
        // These four tables repeat the points of the eyebrow hairs in addSalon; the pictures are
        // centred on them, so both places must change together.
        const double upL[6][2] = {{290, 634}, {270, 638}, {250, 642}, {230, 646}, {210, 648}, {190, 644}};
        const double dnL[4][2] = {{285, 608}, {265, 616}, {240, 622}, {210, 624}};
        const double upR[5][2] = {{400, 640}, {420, 652}, {440, 664}, {460, 670}, {480, 672}};
        const double dnR[4][2] = {{410, 615}, {440, 635}, {470, 647}, {500, 654}};
        for (int i = 0; i < 6; ++i)
            b.place("Upr-Hai-" + std::to_string(i + 1) + ".png", upL[i][0], upL[i][1]);
        for (int i = 0; i < 4; ++i)
            b.place("Dawonr-Hai-" + std::to_string(i + 1) + ".png", dnL[i][0], dnL[i][1]);
        for (int i = 0; i < 5; ++i)
            b.place("Up-Hair-" + std::to_string(i + 1) + ".png", upR[i][0], upR[i][1]);
        for (int i = 0; i < 4; ++i)
            b.place("Dawonn-Hair-" + std::to_string(i + 1) + ".png", dnR[i][0], dnR[i][1]);
        // The 32-unit foam cluster is shown at five times its size, about 160 units across.
        if (g == 0)
            for (auto& p : foam) b.place("Spa_shampoo_particle.png", p[0], p[1], 5, 5);
        // Drawn at 0.8 alpha so that the layers under the mask remain faintly visible.
        if (g == 1) b.place("Bauty-mask1.png", 354, 580, 1, 1, 0.8);
        if (g == 2) {
            b.place("cundis.png", 450, 550);
            b.place("character-cucumber.png", 250, 550);
            b.place("character-cucumber.png", 460, 550);
        }
        if (g == 3) b.place("towel-hair.png", 392, 462);
        b.place("products-panel.png", 385, 80);
        // one strip page per girl
        switch (g) {
            case 0:
                b.place("panel-shampoo.png", 150, 140);
                b.place("Panel-Shower1.png", 600, 140);
                b.place("Water-Shower2.png", 400, 600);
                break;
            case 1:
                b.place("Penal-Steam.png", 110, 150);
                b.place("pimple-remover-with-Sado.png", 380, 80);
                b.place("Pimpal-Dot-Remover-Stik With Sado.png", 530, 80);
                b.place("loc.png", 280, 100, 0.6, 0.6);
                b.place("loc.png", 490, 100, 0.6, 0.6);
                break;
            case 2:
                b.place("Honey-Lemone.png", 100, 100);
                b.place("Brush-With-Sado.png", 200, 50);
                b.place("cucumber-pleat.png", 480, 80);
                b.place("cucumber-1.png", 480, 80);
                b.place("cucumber-2.png", 480, 80);
                b.place("Panel-Shower3.png", 650, 140);
                break;
            default:
                b.place("eye-blackag-stick--panel.png", 150, 70);
                b.place("eyebrow-remover-animation-1.png", 550, 70);
                b.place("loc.png", 70, 70);
                b.place("loc.png", 450, 70, 0.6, 0.6);
                break;
        }
        b.place("next.png", 700, 300);
        b.place("menu1.png", 80, 850, 1, 0.8);
        b.place("next1.png", 80, 720, 1, 0.8);
        b.save(out("salon-" + std::to_string(g + 1) + ".png"));
    }
    const int bodies[4] = {1, 2, 3, 4};
    for (int g = 0; g < 4; ++g) {
        Board b(s);
        b.jpgBackground("");
        b.place("Side_Shelfnew.png", 700, 550);
        b.place("Body-" + std::to_string(bodies[g]) + ".png", 384, 512);
        // Her pictures in the scene's order, a different entry of each category per girl; the last
        // girl wears a dress instead of top and bottom.
        const int k = 3 + g * 4;
        // The first three girls show the top and the bottom, the fourth the dress; the test in the
        // loop below skips whichever does not apply.
        const bool dress = g == 3;
        for (const wardrobe::GirlLayer& layer : wardrobe::kGirlLayers) {
            // A layer with a face picture carries its own file and point and needs no wardrobe
            // row.
            if (layer.face) {
                b.place(layer.face, layer.at.x, layer.at.y);
                continue;
            }
            // The result is dereferenced at once, so each garment category in kGirlLayers must
            // have a row.
            const wardrobe::Row& row = *wardrobe::find(layer.garment);
            const bool clothes = layer.garment == CategoryTop || layer.garment == CategoryBottom;
            if (layer.garment == CategoryDress ? !dress : clothes && dress) continue;
            // k is 3, 7, 11 and 15 for the four girls. The modulo wraps it into 1 to lastEntry:
            // with ten entries that picks 3, 7, 1 and 5.
            b.place(wardrobe::entryFile(row.garmentPattern, (k - 1) % row.lastEntry + 1), row.garmentAt.x,
                    row.garmentAt.y);
        }
        b.place("Bottom_Shelf.png", 385, 80);
        // Shelf page 1 and the tops column, as the scene opens.
        for (const wardrobe::Row& row : wardrobe::kRows)
            if (row.shelfPage == 1) b.place(row.buttonImage, row.shelfSlot.x - 10, row.shelfSlot.y - 10);
        const wardrobe::Row& tops = *wardrobe::find(CategoryTop);
        // Slot positions are relative to the menu, so menuPoint is added to reach design
        // coordinates.
        for (const wardrobe::Slot& slot : tops.page(1))
            b.place(wardrobe::entryFile(tops.thumbnailPattern, slot.entry), slot.at.x + tops.menuPoint.x,
                    slot.at.y + tops.menuPoint.y);
        b.place("next.png", 700, 160);
        b.place("makeover_subnext.png", 600, 250);
        b.place("menu1.png", 80, 850, 1, 0.8);
        b.save(out("wardrobe-" + std::to_string(g + 1) + ".png"));
    }
    {
        Board b(s);
        b.jpgBackground("");
        b.place("diana.png", 220, 680);
        b.place("anna.png", 600, 680);
        b.place("eliza.png", 220, 250);
        b.place("lucy.png", 600, 250);
        b.place("back.png", 55, 850, 1, 0.8);
        b.save(out("selection.png"));
    }
    {
        Board b(s);
        // Takes the place of the flat fill used on the other boards.
        b.place("bg.png", 384, 512);
        b.place("vexorial-and-dressup.png", 400, 700);
        b.place("play-button.png", 384, 350, 1, 0.8);
        b.place("penal.png", 380, 50);
        b.place("setting1.png", 90, 970, 1, 0.8);
        b.save(out("home.png"));
    }
    // contact sheets of every picture, by group
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(s.outDir)) {
        std::string n = e.path().filename().string();
        // The length test comes first because size() - 4 would wrap round for shorter names.
        if (n.size() > 4 && n.substr(n.size() - 4) == ".png") all.push_back(n);
    }
    // Directory order is unspecified; sorting keeps the pictures on the same sheets from run to
    // run.
    std::sort(all.begin(), all.end());
    std::vector<std::string> pairs;
    for (int n = 1; n <= 10; ++n) pairs.push_back("Gloves_Thumb_" + std::to_string(n) + ".png");
    for (int n = 1; n <= 20; ++n) pairs.push_back("makeup_panel_ear_ring (" + std::to_string(n) + ").png");
    for (int n = 1; n <= 10; ++n) pairs.push_back("hand_glover (" + std::to_string(n) + ").png");
    for (const char* b :
         {"Top.png", "Bottom.png", "Dress1.png", "Hair.png", "Hair-Band1.png", "Earring1.png", "Nacless.png",
          "Breslet.png", "Gloves.png", "Objecty_new.png", "Shols.png", "Shoes.png"})
        pairs.push_back(b);
    sheet(s, pairs, out("sheet-pairs.png"));
    std::vector<std::string> group;
    int part = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        group.push_back(all[i]);
        // Writes a sheet when 96 pictures are gathered, which is 12 full rows, or when the list
        // ends. 200 pictures give sheets of 96, 96 and 8.
        if (group.size() == 96 || i + 1 == all.size()) {
            sheet(s, group, out("sheet-" + std::to_string(++part) + ".png"));
            group.clear();
        }
    }
}

}  // namespace gen
