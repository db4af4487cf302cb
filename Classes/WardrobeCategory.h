#pragma once
// The wardrobe's twelve categories, numbered as the scene keeps them in `currentCategory`.
enum WardrobeCategory : int {
    CategoryBottom = 1,
    CategoryBracelet = 2,
    CategoryEarrings = 3,
    CategoryGloves = 4,
    CategoryHairBand = 5,
    CategoryTop = 6,
    CategoryHair = 7,
    CategoryNecklace = 8,
    CategoryHandbag = 9,
    CategoryShoes = 10,
    CategorySocks = 11,
    CategoryDress = 12,
};

constexpr int kWardrobeCategoryCount = 12;
// Entry numbers run from 1 to at most this in every category.
constexpr int kWardrobeMaxEntry = 20;
