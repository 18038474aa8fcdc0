/*
 * Runs the model writers one after another on the folder given as the argument, then writes the
 * images; it returns 2 for wrong usage and 1 when an exception ends the run.
 */
#include <iostream>

#include "Families.h"
#include "Images.h"

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 2) {
        std::cerr << "Usage: sample_models COMPANY_FOLDER\n";
        return 2;
    }
    try {
        const ModelFolder folder(argv[1]);
        for (const auto write : {WriteGraves, WriteMemorials, WriteAdds, WritePavings, WriteBenches, WritePhotoFrames})
            write(folder);
        WriteImages(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "sample_models: " << error.what() << '\n';
        return 1;
    }
}
