/* The peer the game is measured against: a small GTK 3 program of ours in the shape of a casual
 * game's window (a score line and a grid of tiles that answer clicks) that, like a toolkit
 * application, draws only when something changes. */
#include <gtk/gtk.h>

static void Clicked(GtkButton* button, gpointer score) {
    static int points = 0;
    char text[32];
    g_snprintf(text, sizeof text, "Score: %d", ++points);
    gtk_label_set_text(GTK_LABEL(score), text);
    gtk_widget_set_sensitive(GTK_WIDGET(button), FALSE);
}

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Peer");
    gtk_window_set_default_size(GTK_WINDOW(window), 540, 960);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    GtkWidget* score = gtk_label_new("Score: 0");
    gtk_box_pack_start(GTK_BOX(column), score, FALSE, FALSE, 8);
    GtkWidget* grid = gtk_grid_new();
    gtk_grid_set_row_homogeneous(GTK_GRID(grid), TRUE);
    gtk_grid_set_column_homogeneous(GTK_GRID(grid), TRUE);
    for (int i = 0; i < 36; ++i) {
        char name[8];
        g_snprintf(name, sizeof name, "%d", i % 18);
        GtkWidget* tile = gtk_button_new_with_label(name);
        g_signal_connect(tile, "clicked", G_CALLBACK(Clicked), score);
        gtk_grid_attach(GTK_GRID(grid), tile, i % 6, i / 6, 1, 1);
    }
    gtk_box_pack_start(GTK_BOX(column), grid, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window), column);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
