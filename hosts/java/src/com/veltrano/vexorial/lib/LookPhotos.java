package com.veltrano.vexorial.lib;

import java.io.IOException;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;

/**
 * Where the camera's photos go on this host: copied from the game's writable directory into the
 * pictures folder (VexorialHelper.picturesPath) as "Vexorial-look-YYYYMMDD-HHMMSS.png", "-2",
 * "-3"... when the name is taken. The copy is written under a hidden temporary name in that folder
 * and moved into place once whole, so a full disk leaves no half photo there.
 */
public final class LookPhotos {
    private static final DateTimeFormatter STAMP = DateTimeFormatter.ofPattern("yyyyMMdd-HHmmss");

    private LookPhotos() {}

    /** The path the photo was saved to; an IOException says why it was not. */
    public static Path save(String fileName) throws IOException {
        if (fileName == null || fileName.isEmpty() || fileName.contains("/") || fileName.equals(".")
                || fileName.equals("..")) {
            throw new IOException("\"" + fileName + "\" is not a plain file name");
        }
        Path source = VexorialHelper.writablePath().resolve(fileName);
        if (!Files.isRegularFile(source)) throw new IOException("no photo at " + source);
        Path folder = VexorialHelper.picturesPath();
        Files.createDirectories(folder);
        String base = "Vexorial-look-" + LocalDateTime.now().format(STAMP);
        Path temp = folder.resolve("." + base + ".png.part");
        try {
            Files.copy(source, temp, StandardCopyOption.REPLACE_EXISTING);
            for (int n = 1; n < 1000; n++) {
                Path target = folder.resolve(n == 1 ? base + ".png" : base + "-" + n + ".png");
                if (Files.exists(target)) continue;
                try {
                    Files.move(temp, target, StandardCopyOption.ATOMIC_MOVE);
                } catch (AtomicMoveNotSupportedException e) {
                    Files.move(temp, target);
                } catch (FileAlreadyExistsException e) {
                    continue;
                }
                return target;
            }
            throw new IOException("every name for the photo is taken in " + folder);
        } finally {
            Files.deleteIfExists(temp);
        }
    }
}
